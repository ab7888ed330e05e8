#include "engine/audio/audio_device.h"

#include <SDL.h>

#include "engine/core/log.h"

namespace engine {
namespace {

// 23 ms: a tap still feels immediate, and a busy machine does not crackle.
constexpr Uint16 kBufferSamples = 1024;

std::nullptr_t NoSound() {
  LogInfo("Playing on without sound: {}", SDL_GetError());
  return nullptr;
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open(Source source) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return NoSound();
  std::unique_ptr<AudioDevice> device(new AudioDevice(std::move(source)));
  const SDL_AudioSpec format{.freq = kSampleRate,
                             .format = AUDIO_F32SYS,
                             .channels = 2,
                             .samples = kBufferSamples,
                             .callback = Fill,
                             .userdata = device.get()};
  device->id_ = SDL_OpenAudioDevice(nullptr, /*iscapture=*/0, &format, nullptr, /*allowed_changes=*/0);
  if (device->id_ == 0) return NoSound();
  return device;
}

std::future<std::unique_ptr<AudioDevice>> AudioDevice::OpenAside(Source source) {
  return std::async(std::launch::async, [source = std::move(source)] {
    std::unique_ptr<AudioDevice> device = Open(source);
    // SDL keeps an error text for each thread, which only its own threads let go of.
    SDL_TLSCleanup();
    return device;
  });
}

void AudioDevice::Start() { SDL_PauseAudioDevice(id_, 0); }

AudioDevice::~AudioDevice() {
  if (id_ != 0) SDL_CloseAudioDevice(id_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioDevice::connected() const { return SDL_GetAudioDeviceStatus(id_) != SDL_AUDIO_STOPPED; }

void AudioDevice::Fill(void* self, uint8_t* bytes, int size) {
  static_cast<AudioDevice*>(self)->source_(
      {reinterpret_cast<StereoSample*>(bytes), size / sizeof(StereoSample)});
}

}  // namespace engine
