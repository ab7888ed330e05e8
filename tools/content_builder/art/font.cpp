/*
 * Stops the build when a text holds a character that the font lacks. The first call of
 * RequireInFont has ReadCoverage ask fc-list for the font's ranges; they stay in a static list for
 * later calls, so a font installed during a build goes unnoticed.
 */
#include "content_builder/art/font.h"

#include <algorithm>

#include "content_builder/core/process.h"
#include "content_builder/core/text.h"
#include "engine/core/utf.h"

namespace content {
namespace {

struct CharacterRange {
  char32_t first;
  char32_t last;
};

char32_t FromHex(std::string_view digits) { return std::stoul(std::string(digits), nullptr, 16); }

// Fontconfig writes them as "20-7e a0 4e00-9fff".
std::vector<CharacterRange> ReadCoverage() {
  // The space after the charset keeps the lists apart when several font files match, so the ranges
  // of all of them count.
  const std::string listed = RunProgram({"fc-list", "--format=%{charset} ", std::string(kFontFamily)});
  std::vector<CharacterRange> ranges;
  for (const std::string_view range : Split(listed)) {
    const auto ends = Split(range, "-");
    // A lone "a0" has one part, which is both front and back, and so becomes the range a0 to a0.
    ranges.push_back({FromHex(ends.front()), FromHex(ends.back())});
  }
  return ranges;
}

}  // namespace

void RequireInFont(std::string_view text, const Location& where) {
  static const std::vector<CharacterRange> kCoverage = ReadCoverage();
  if (kCoverage.empty()) where.Fail("the font {} is not installed", kFontFamily);
  for (const char32_t character : engine::ToUtf32(text)) {
    const auto holds = [&](CharacterRange range) {
      return range.first <= character && character <= range.last;
    };
    // Spaces and control characters such as line breaks pass unchecked.
    if (character > U' ' && std::ranges::none_of(kCoverage, holds)) {
      where.Fail("the font lacks '{}'", engine::ToUtf8(character));
    }
  }
}

}  // namespace content
