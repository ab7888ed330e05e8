/*
 * Recognises Chinese characters by their range and takes tone marks off pinyin by table lookup.
 */
#include "content_builder/tables/chinese.h"

#include "engine/core/utf.h"

namespace content {
namespace {

// There is no v, so "lv" is refused and must be written "lü".
constexpr std::u32string_view kLetters = U"abcdefghijklmnopqrstuwxyzü";
constexpr std::u32string_view kVowels = U"aoeiuü";
// Four toned forms for each vowel, in the order of kVowels, so that index / kTones finds the plain
// one: ǜ is at 23, and 23 / 4 = 5 is ü.
constexpr std::u32string_view kTonedVowels = U"āáǎàōóǒòēéěèīíǐìūúǔùǖǘǚǜ";
constexpr size_t kTones = 4;

}  // namespace

bool IsHanzi(char32_t character) { return character >= 0x3400 && character <= 0x9FFF; }

std::optional<std::string> WithoutTone(std::string_view syllable) {
  std::u32string letters = engine::ToUtf32(syllable);
  if (const size_t toned = letters.find_first_of(kTonedVowels); toned != letters.npos) {
    letters[toned] = kVowels[kTonedVowels.find(letters[toned]) / kTones];
  }
  // Only the first toned vowel was replaced, so a second one is caught here.
  if (letters.find_first_not_of(kLetters) != letters.npos) return std::nullopt;
  return engine::ToUtf8(letters);
}

}  // namespace content
