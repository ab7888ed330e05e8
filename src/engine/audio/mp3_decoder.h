#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace engine {

inline constexpr int kSampleRate = 44100;

struct StereoSample {
  float left = 0;
  float right = 0;
};

// Decodes as it is read, to stereo at kSampleRate. The silence that the encoder put at both ends is left
// out, so a sound starts at once and a loop has no gap. Bytes that are no MP3 read as an empty sound.
class Mp3Decoder {
 public:
  // The bytes must outlive the decoder.
  explicit Mp3Decoder(std::string_view mp3);
  Mp3Decoder(Mp3Decoder&&) noexcept;
  Mp3Decoder& operator=(Mp3Decoder&&) noexcept;
  ~Mp3Decoder();

  // In samples.
  int64_t length() const;
  // Answers how many samples it filled: fewer than all only at the end.
  size_t Read(std::span<StereoSample> samples);
  void Rewind();

 private:
  struct Stream;
  std::unique_ptr<Stream> stream_;
};

}  // namespace engine
