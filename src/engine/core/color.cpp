/*
 * Turns text into a colour: first by exact, case-sensitive name, then as hexadecimal digits after
 * "#". Whatever fits neither gives nullopt.
 */
#include "engine/core/color.h"

#include <charconv>
#include <utility>

namespace engine {
namespace {

constexpr std::pair<std::string_view, Color> kNames[] = {
    {"white", kWhite},
    {"black", kBlack},
    {"clear", {0, 0, 0, 0}},
    {"red", Color::Hex(0xFF0000)},
    {"green", Color::Hex(0x008000)},
    {"blue", Color::Hex(0x0000FF)},
    {"yellow", Color::Hex(0xFFFF00)},
    {"orange", Color::Hex(0xFFA500)},
    {"grey", Color::Hex(0x808080)},
};

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
  for (const auto& [name, color] : kNames) {
    if (text == name) return color;
  }
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);

  unsigned bits = 0;
  const char* end = text.data() + text.size();
  // A lone "#" passes this check, as no character is left unread; its length turns it away below.
  if (std::from_chars(text.data(), end, bits, 16).ptr != end) return std::nullopt;
  switch (text.size()) {
    // Spreads the digits, then doubles each: F80 becomes 0x0F0800, and times 0x11 that is
    // 0xFF8800.
    case 3: return Hex(((bits & 0xF00) << 8 | (bits & 0xF0) << 4 | (bits & 0xF)) * 0x11);
    case 6: return Hex(bits);
    case 8: return Hex(bits >> 8, static_cast<float>(bits & 0xFF) / 255);
    default: return std::nullopt;
  }
}

}  // namespace engine
