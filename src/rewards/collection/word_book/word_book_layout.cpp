/*
 * Works out where a grouped idiom list puts its headers and items, and how tall it becomes,
 * without touching a scene node. Build sorts the idioms, groups them by the caller's key and walks
 * the groups downwards with one running y.
 */
#include "rewards/collection/word_book/word_book_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/utf.h"

namespace game {
namespace {

const std::map<char32_t, char>& ToneFree() {
  static const std::map<char32_t, char> map = {
      {U'ā', 'a'}, {U'á', 'a'}, {U'ǎ', 'a'}, {U'à', 'a'}, {U'ō', 'o'}, {U'ó', 'o'}, {U'ǒ', 'o'},
      {U'ò', 'o'}, {U'ē', 'e'}, {U'é', 'e'}, {U'ě', 'e'}, {U'è', 'e'}, {U'ī', 'i'}, {U'í', 'i'},
      {U'ǐ', 'i'}, {U'ì', 'i'}, {U'ū', 'u'}, {U'ú', 'u'}, {U'ǔ', 'u'}, {U'ù', 'u'}};
  return map;
}

}  // namespace

std::string WordBookLayout::FirstLetterKey(const std::string& pron) {
  const std::u32string characters = ToUtf32(pron);
  if (characters.empty()) return kOtherKey;
  const auto plain = ToneFree().find(characters.front());
  // "ān" gives "a" and "bái" gives "b": a first letter outside the table is its own key.
  return plain != ToneFree().end() ? std::string(1, plain->second) : ToUtf8(characters.front());
}

bool WordBookLayout::IsLong(const std::string& idiom) { return ToUtf32(idiom).size() > 4; }

// Both y and the divisor are negative, so pages count up from 0: -450 is on page 1.
int WordBookLayout::PageOf(float y) { return static_cast<int>(std::floor(y / -kPageHeight)); }

WordBookLayout WordBookLayout::Build(const std::vector<std::string>& idioms,
                                     const std::function<std::string(const std::string&)>& keyOf) {
  std::vector<std::string> sorted = idioms;
  std::sort(sorted.begin(), sorted.end());
  // The map orders keys by their bytes, so the group for other idioms comes after the Latin
  // letters.
  std::map<std::string, std::vector<std::string>> groups;
  for (const std::string& idiom : sorted) groups[keyOf(idiom)].push_back(idiom);

  WordBookLayout layout;
  float t = 0;
  for (const auto& [key, members] : groups) {
    layout.headers.push_back({key, {kHeaderX, t}});
    const float top = t + kHeaderToRow;
    int slot = 0;
    float last = 0;
    for (const std::string& idiom : members) {
      const bool isLong = IsLong(idiom);
      // A long idiom due at slot 2 moves to slot 3, the start of the next row, and slot 2 stays
      // empty.
      if (isLong && slot % kSlotsPerRow == 2) ++slot;
      const int row = slot / kSlotsPerRow;
      const float y = top - static_cast<float>(row) * kRowPitch;
      // The three columns lie at -190, 0 and 190.
      const float x = static_cast<float>(slot % kSlotsPerRow) * kColumnPitch - kColumnPitch;
      layout.items.push_back({idiom, {x, y}, PageOf(y)});
      last = y;
      slot += isLong ? 2 : 1;
    }
    // After a first group of one row at -78, the next header is at -195.
    t = last + kRowToHeader;
  }
  // That single group gives a height of 312; an empty book gives 117.
  layout.contentHeight = kBottomMargin - t;
  return layout;
}

}  // namespace game
