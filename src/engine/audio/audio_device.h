#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <span>

#include "engine/audio/mp3_decoder.h"

namespace engine {

// The machine's loudspeaker. It alone starts and stops SDL's audio subsystem.
class AudioDevice {
 public:
  // Fills the next samples. Called on the device's own thread.
  using Source = std::function<void(std::span<StereoSample>)>;

  // Null when the machine has no sound. It stays quiet until started.
  static std::unique_ptr<AudioDevice> Open(Source source);
  // The same on a thread of its own, as opening can take a tenth of a second. Only once SDL's video is up.
  static std::future<std::unique_ptr<AudioDevice>> OpenAside(Source source);

  // Waits for a running call of the source to end.
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  // False once it has been unplugged, after which the source is called no more.
  bool connected() const;
  void Start();

 private:
  explicit AudioDevice(Source source) : source_(std::move(source)) {}
  static void Fill(void* self, uint8_t* bytes, int size);

  Source source_;
  uint32_t id_ = 0;
};

}  // namespace engine
