/*
 * Holds a colour as four floats, opaque white by default, with arithmetic that treats alpha like
 * the other channels. Nothing here clamps, so a sum or difference can leave the range from 0 to 1.
 */
#pragma once

#include <optional>
#include <string_view>

namespace engine {

// Channels run from 0 to 1, and alpha is straight.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  // Bits above the lowest 24 are ignored. 0xFFA500 gives r = 1, g = 165 / 255, about 0.647, and b
  // = 0.
  static constexpr Color Hex(unsigned rgb, float alpha = 1) {
    return {static_cast<float>(rgb >> 16 & 0xFF) / 255, static_cast<float>(rgb >> 8 & 0xFF) / 255,
            static_cast<float>(rgb & 0xFF) / 255, alpha};
  }
  // "#RGB", "#RRGGBB", "#RRGGBBAA", or a plain colour's English name.
  static std::optional<Color> Parse(std::string_view text);

  // Compares the floats exactly, so colours reached by different arithmetic may differ.
  bool operator==(const Color&) const = default;
  constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

}  // namespace engine
