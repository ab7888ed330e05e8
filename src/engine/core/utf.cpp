/*
 * Converts between UTF-8, UTF-16 and UTF-32, repairing malformed input instead of rejecting it.
 * UTF-8 input is decoded by ToUtf32, on which ToUtf16 and the UTF-16 length and substring build,
 * and both string overloads of ToUtf8 write through Append. The length and substring functions
 * convert the whole text at each call, so their cost grows with its size.
 */
#include "engine/core/utf.h"

#include <utf8.h>

#include <iterator>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsLead(char32_t unit) { return unit >= 0xD800 && unit < 0xDC00; }
bool IsTrail(char32_t unit) { return unit >= 0xDC00 && unit < 0xE000; }

void Append(std::string& text, char32_t character) {
  if (character > 0x10FFFF || IsLead(character) || IsTrail(character)) character = kReplacement;
  utf8::unchecked::append(character, std::back_inserter(text));
}

}  // namespace

std::u32string ToUtf32(std::string_view text) {
  std::u32string result;
  for (auto at = text.begin(); at != text.end();) {
    const auto invalid = utf8::find_invalid(at, text.end());
    utf8::unchecked::utf8to32(at, invalid, std::back_inserter(result));
    if (invalid == text.end()) break;
    result += kReplacement;
    // Steps over one byte only, so a cut-off sequence such as E2 82 yields two replacements, and a
    // good character right after a bad byte is kept.
    at = invalid + 1;
  }
  return result;
}

std::u16string ToUtf16(std::string_view text) {
  std::u16string result;
  for (char32_t character : ToUtf32(text)) {
    if (character > 0xFFFF) {
      result += static_cast<char16_t>(0xD800 + ((character - 0x10000) >> 10));
      // U+1F600 gives 0xD800 + 0x3D = D83D, then 0xDC00 + 0x200 = DE00. The mask needs no
      // subtraction, as 0x10000 has no low ten bits.
      character = 0xDC00 + (character & 0x3FF);
    }
    result += static_cast<char16_t>(character);
  }
  return result;
}

std::string ToUtf8(std::u16string_view text) {
  std::string result;
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t character = text[i];
    if (IsLead(character) && i + 1 < text.size() && IsTrail(text[i + 1])) {
      character = 0x10000 + ((character - 0xD800) << 10) + (text[++i] - 0xDC00);
    }
    Append(result, character);
  }
  return result;
}

std::string ToUtf8(std::u32string_view text) {
  std::string result;
  for (char32_t character : text) Append(result, character);
  return result;
}

std::string ToUtf8(char32_t character) { return ToUtf8(std::u32string_view(&character, 1)); }

bool IsValidUtf8(std::string_view text) { return utf8::is_valid(text.begin(), text.end()); }

int Utf16Length(std::string_view text) { return static_cast<int>(ToUtf16(text).size()); }

std::string Utf16Substring(std::string_view text, size_t start, size_t count) {
  const std::u16string units = ToUtf16(text);
  // The check keeps substr from throwing when `start` is past the end. A range that splits a
  // surrogate pair gives U+FFFD for the half it holds.
  return start < units.size() ? ToUtf8(std::u16string_view(units).substr(start, count)) : "";
}

}  // namespace engine
