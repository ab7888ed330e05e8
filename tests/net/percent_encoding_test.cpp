/*
 * Runs PercentEncode over a table that pins the lowercase hex digits, the characters left bare,
 * the byte-by-byte escaping of UTF-8 text, and the plus sign that stands for a space only when
 * spaceAsPlus is set.
 */
#include "net/percent_encoding.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(PercentEncodingTest, EscapesBytesByTheServersOwnTable) {
  struct Case {
    std::string_view text;
    bool spaceAsPlus;
    std::string_view encoded;
  };
  const Case cases[] = {
      {"a b/成", false, "a%20b%2f%e6%88%90"},
      {"a b/成", true, "a+b%2f%e6%88%90"},
      {"", false, ""},
      {"@&;:<>=?/\\!#%+$,{}|^[]'\"`", false,
       "%40%26%3b%3a%3c%3e%3d%3f%2f%5c%21%23%25%2b%24%2c%7b%7d%7c%5e%5b%5d%27%22%60"},
      {"AZaz09-_.~*()", true, "AZaz09-_.~*()"},
      {"\t\x1f\x7f\xff", false, "%09%1f%7f%ff"},
  };
  for (const Case& c : cases) EXPECT_EQ(PercentEncode(c.text, c.spaceAsPlus), c.encoded) << c.text;
}

}  // namespace
}  // namespace game
