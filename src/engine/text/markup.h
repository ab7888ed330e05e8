#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace engine {

struct StyledCharacter {
  char32_t character;
  // Where it begins in the text as written, tags included, in UTF-16 units.
  int index;
  float size;
  // Set inside a colour tag.
  std::optional<Color> color;
  bool bold;
  // Set for a placeholder, which takes a square of `size` and shows no character.
  std::optional<int> quadId;
};

// Reads <size=30>, <color=#C8402F> and <b> with their closing tags, and <quad size=30 id=1>. Anything else in
// angle brackets is text, as is everything when `richText` is off.
std::vector<StyledCharacter> ParseMarkup(std::string_view text, float size, bool bold, bool richText);

}  // namespace engine
