#pragma once

#include <string_view>
#include <vector>

#include "engine/text/font.h"
#include "engine/text/markup.h"

namespace engine {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// The point of a rectangle that the anchor stands for, in fractions from its lower left.
constexpr Vec2 AnchorPoint(TextAnchor anchor) {
  const int number = static_cast<int>(anchor);
  const int row = number / 3;
  return {static_cast<float>(number % 3) / 2, 1 - static_cast<float>(row) / 2};
}

struct TextStyle {
  int fontSize = 28;
  bool bold = false;
  bool richText = true;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  // Break lines at the rectangle's width.
  bool wrap = true;
  // Even out wrapped lines that are centred, so that none is left with a lone character.
  bool balance = false;
  // Leave out the lines that do not fit its height.
  bool truncate = false;
  // A multiple of the usual distance between lines.
  float lineSpacing = 1;
  // Extra units between characters.
  float letterSpacing = 0;

  bool operator==(const TextStyle&) const = default;
};

struct PlacedCharacter {
  StyledCharacter styled;
  // Null for a placeholder.
  const Glyph* glyph;
  Rect box;
};

struct TextLayout {
  // Only those that show ink.
  std::vector<PlacedCharacter> characters;
  Vec2 size;
  int lineCount = 0;
  // How much of the text as written is shown, in UTF-16 units.
  int visibleLength = 0;
};

// Lines may break between any two Chinese characters, except before closing and after opening punctuation;
// other words break only at spaces, unless one is longer than a line.
TextLayout LayOutText(std::string_view text, const TextStyle& style, const Rect& rect);

}  // namespace engine
