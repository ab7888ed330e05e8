#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// Gzip, and the light scramble that both ends put over the gzip stream of a scrambled exchange.
class Gzip {
 public:
  // Also the bound of a reply.
  static constexpr size_t kMaxSize = size_t{10} << 20;

  static std::string Compress(std::string_view bytes);
  // Nothing for a damaged stream, or one that would grow beyond `maxSize`.
  static std::optional<std::string> Decompress(std::string_view bytes, size_t maxSize = kMaxSize);

  // Compresses, XORs the first 100 bytes with `key`, writes "pk" over the magic, and hides the key's bits in
  // bits 0 and 4 of the time stamp bytes 4 to 7.
  static std::string XorEncode(std::string_view bytes, int key);
  // Undoes it, whatever the first two bytes are. Nothing when it is too short to be gzip, or damaged.
  static std::optional<std::string> XorDecode(std::string_view bytes, size_t maxSize = kMaxSize);
};

}  // namespace game
