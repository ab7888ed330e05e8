#include "content_builder/sounds/mp3_encoding.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "content_builder/core/process.h"

namespace content {
namespace {

constexpr int kFrameLength = 1152;
// Offsets from "LAME" in the first frame. The trims are two 12-bit counts of samples to drop at either end.
constexpr size_t kTrimsField = 21;
constexpr size_t kChecksumField = 34;

uint16_t Crc16(std::string_view bytes) {
  uint16_t crc = 0;
  for (const uint8_t byte : bytes) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (crc & 1 ? 0xA001 : 0);
  }
  return crc;
}

uint32_t ReadBigEndian(std::string_view bytes) {
  uint32_t value = 0;
  for (const uint8_t byte : bytes) value = value << 8 | byte;
  return value;
}

void WriteBigEndian(std::string& bytes, size_t at, size_t size, uint32_t value) {
  for (; size > 0; value >>= 8) bytes[at + --size] = static_cast<char>(value);
}

void TrimBothEnds(std::string& mp3, int samples) {
  const size_t tag = mp3.find("LAME");
  // No tag at all is npos, which is past the frame too.
  if (tag > kFrameLength / 4) throw std::runtime_error("lame wrote no gapless tag");
  const uint32_t trims = ReadBigEndian(mp3.substr(tag + kTrimsField, 3));
  WriteBigEndian(mp3, tag + kTrimsField, 3, trims + (samples << 12) + samples);
  WriteBigEndian(mp3, tag + kChecksumField, 2, Crc16(mp3.substr(0, tag + kChecksumField)));
}

}  // namespace

std::string EncodeMp3(const Recording& recording) {
  std::vector<int16_t> pcm(2 * recording.size());
  for (size_t i = 0; i < recording.size(); ++i) {
    pcm[2 * i] = static_cast<int16_t>(std::lround(recording[i].left * INT16_MAX));
    pcm[2 * i + 1] = static_cast<int16_t>(std::lround(recording[i].right * INT16_MAX));
  }
  // Given "-" for its output, lame would not go back to write the gapless tag.
  return RunProgram(
      {"lame", "--quiet", "-r", "-s", "44.1", "--resample", "44.1", "-V", "3", "-", "/dev/stdout"},
      {reinterpret_cast<const char*>(pcm.data()), pcm.size() * sizeof(int16_t)});
}

// An encoder takes the ends for a cut to silence and smears them, which ticks at the joint. So it is given
// a frame from beyond each end, and the decoder is told to drop those along with the usual padding.
std::string EncodeLoopingMp3(const Recording& recording) {
  const auto length = std::ssize(recording);
  Recording extended(length + 2 * kFrameLength);
  for (long i = 0; i < std::ssize(extended); ++i) {
    extended[i] = recording[(i + length - kFrameLength % length) % length];
  }
  std::string mp3 = EncodeMp3(extended);
  TrimBothEnds(mp3, kFrameLength);
  return mp3;
}

}  // namespace content
