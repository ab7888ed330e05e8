/*
 * Wraps the engine's gzip and adds a scramble whose key travels inside the stream. XorEncode and
 * XorDecode must agree on the scrambled range and on where the key bits lie.
 */
#include "net/gzip.h"

#include <algorithm>
#include <cstdint>

#include "engine/io/gzip.h"

namespace game {
namespace {

constexpr size_t kScrambled = 100;
// The fixed part of a gzip header, which holds the key.
constexpr size_t kHeader = 10;
constexpr size_t kKeyBytes = 4;

void Xor(std::string& bytes, size_t from, uint8_t key) {
  for (size_t i = from; i < std::min(bytes.size(), kScrambled); ++i)
    bytes[i] = static_cast<char>(bytes[i] ^ key);
}

// Byte 4 + i holds key bit 7 - 2i in its bit 4 and key bit 6 - 2i in its bit 0.
void HideKey(std::string& bytes, uint8_t key) {
  // Key 0xB4 is 10110100 in binary, so the pairs 10, 11, 01 and 00 go into bytes 4 to 7. FindKey
  // rebuilds it as 2, 11, 45 and 180.
  for (size_t i = 0; i < kKeyBytes; ++i) {
    const int high = key >> (7 - 2 * i) & 1, low = key >> (6 - 2 * i) & 1;
    auto byte = static_cast<uint8_t>(bytes[4 + i]);
    byte = static_cast<uint8_t>((byte & ~0x11) | high << 4 | low);
    bytes[4 + i] = static_cast<char>(byte);
  }
}

uint8_t FindKey(std::string_view bytes) {
  int key = 0;
  for (size_t i = 0; i < kKeyBytes; ++i) {
    const auto byte = static_cast<uint8_t>(bytes[4 + i]);
    key = key << 2 | (byte >> 4 & 1) << 1 | (byte & 1);
  }
  return static_cast<uint8_t>(key);
}

}  // namespace

std::string Gzip::Compress(std::string_view bytes) { return engine::Gzip(bytes); }

std::optional<std::string> Gzip::Decompress(std::string_view bytes, size_t maxSize) {
  return engine::Gunzip(bytes, maxSize);
}

std::string Gzip::XorEncode(std::string_view bytes, int key) {
  std::string out = Compress(bytes);
  const auto k = static_cast<uint8_t>(key);
  Xor(out, 0, k);
  out[0] = 'p';
  out[1] = 'k';
  // Must follow the XOR, which would otherwise garble the key bits that FindKey reads directly.
  HideKey(out, k);
  return out;
}

std::optional<std::string> Gzip::XorDecode(std::string_view bytes, size_t maxSize) {
  if (bytes.size() < kHeader) return std::nullopt;
  std::string stream(bytes);
  // Starts at 2, as the magic is rewritten below. The time stamp does not come back exactly, which
  // does not affect the unpacked data.
  Xor(stream, 2, FindKey(bytes));
  stream[0] = '\x1F';
  stream[1] = '\x8B';
  return Decompress(stream, maxSize);
}

}  // namespace game
