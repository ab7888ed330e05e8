#pragma once

#include <string_view>

namespace game {

class StringEx {
 public:
  static bool IsNullOrEmpty(std::string_view text) { return text.empty(); }
  // Knows all of Unicode's white space, such as the wide blank of a Chinese keyboard.
  static bool IsNullOrWhiteSpace(std::string_view text);
  // The width in columns: 1 for ASCII and the half-width forms, 2 for each other UTF-16 unit.
  static int LenfthOfChar(std::string_view text);
};

}  // namespace game
