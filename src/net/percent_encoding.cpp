/*
 * Escapes text byte by byte from a table built at compile time, so a multi-byte UTF-8 character
 * becomes one escape per byte.
 */
#include "net/percent_encoding.h"

#include <array>

namespace game {
namespace {

constexpr std::string_view kEscaped = "@&;:<>=?/\\!#%+$,{}|^[]'\"`";

constexpr std::array<bool, 256> MakeTable() {
  std::array<bool, 256> escape{};
  for (int byte = 0; byte < 256; ++byte) escape[byte] = byte < 0x20 || byte > 0x7E;
  for (const char c : kEscaped) escape[static_cast<unsigned char>(c)] = true;
  return escape;
}

constexpr std::array<bool, 256> kEscape = MakeTable();
constexpr std::string_view kHex = "0123456789abcdef";

}  // namespace

std::string PercentEncode(std::string_view text, bool spaceAsPlus) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    // A plain char may be signed, and 0xC3 would then index below zero; as unsigned it gives
    // "%c3".
    const auto byte = static_cast<unsigned char>(c);
    // Tested first, since the table leaves 0x20 unmarked.
    if (byte == ' ') {
      out += spaceAsPlus ? "+" : "%20";
    } else if (kEscape[byte]) {
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace game
