/*
 * Converts between encodings and checks lengths, substrings and the handling of broken input.
 */
#include "engine/core/utf.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Utf, LengthsAndIndicesCountUtf16Units) {
  // The last character lies outside the basic plane and takes a surrogate pair: 1 + 1 + 2.
  EXPECT_EQ(Utf16Length("a成𠮷"), 4);
  EXPECT_EQ(ToUtf8(ToUtf16("a成𠮷")), "a成𠮷");
  EXPECT_EQ(Utf16Substring("万马奔腾", 1, 2), "马奔");
  EXPECT_EQ(Utf16Substring("万马奔腾", 9), "");
}

TEST(Utf, MalformedInputReadsAsReplacementCharacters) {
  // Split because "b" would otherwise be read as another digit of the hex escape.
  EXPECT_EQ(ToUtf32("a\xFF"
                    "b\xE6"),
            U"a\uFFFDb\uFFFD");
  EXPECT_EQ(ToUtf8(std::u16string{0xD842, u'x'}), "\uFFFDx");
}

}  // namespace
}  // namespace engine
