/*
 * Both functions convert the text to UTF-16 first and judge it unit by unit.
 */
#include "framework/util/string_ex.h"

#include "engine/core/utf.h"

namespace game {

bool StringEx::IsNullOrWhiteSpace(std::string_view text) {
  constexpr std::u16string_view kWhiteSpace =
      u"\t\n\v\f\r \u0085\u00A0\u1680\u2000\u2001\u2002\u2003\u2004\u2005\u2006\u2007\u2008\u2009\u200A"
      u"\u2028\u2029\u202F\u205F\u3000";
  // Empty text has no other character either, so it counts as white space.
  return engine::ToUtf16(text).find_first_not_of(kWhiteSpace) == std::u16string::npos;
}

int StringEx::LenfthOfChar(std::string_view text) {
  int width = 0;
  for (const char16_t unit : engine::ToUtf16(text)) {
    const bool narrow = (unit >= 0x01 && unit <= 0x7E) || (unit >= 0xFF60 && unit <= 0xFF9F);
    // A character outside the basic plane is two units and so counts 4.
    width += narrow ? 1 : 2;
  }
  return width;
}

}  // namespace game
