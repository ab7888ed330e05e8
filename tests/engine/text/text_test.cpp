/*
 * Checks text layout, glyph lookup and the label built on them. Lines lays a text out and writes
 * the inked characters back as a string with "|" at the breaks, so a table of strings can state
 * the breaking rules. The label test starts from markup and changes the label's fields between
 * reads of its mesh.
 */
#include <fstream>

#include "engine/core/utf.h"
#include "engine/ui/label.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using TextTest = test::EngineTest;

// The inked characters, with "|" between lines. At size 20, a Chinese character is 20 wide.
std::string Lines(std::string_view text, float width) {
  std::string lines;
  float x = -1000;
  for (const PlacedCharacter& placed :
       LayOutText(text, {.fontSize = 20, .alignment = TextAnchor::UpperLeft}, {{}, {width, 0}}).characters) {
    if (std::exchange(x, placed.box.center().x) > x) lines += '|';
    lines += ToUtf8(placed.styled.character);
  }
  return lines;
}

TEST_F(TextTest, BreaksLinesByChineseRules) {
  // Four characters fill the width of 80. A closing mark may not open a line and an opening one
  // may not end it, so a neighbour moves along; a run of nothing but closing marks breaks where
  // the width ends. With size 40 the first three take 20 + 40 + 40 = 100, so the break falls after
  // the second.
  const std::pair<const char*, const char*> cases[] = {
      {"一二三四五六", "一二三四|五六"},
      {"一二三四，五六", "一二三|四，五六"},
      {"一二三四。”五", "一二三|四。”五"},
      {"一二三《四五》", "一二三|《四五》"},
      {"一二\n三四", "一二|三四"},
      {"一二三12345", "一二三|12345"},
      {"wàn mǎ bēn", "wànmǎ|bēn"},
      {"一二三\u00A0四五", "一二|三四五"},
      {"！！！！！！", "！！！！|！！"},
      {"一<color=#f00>二三</color>四五", "一二三四|五"},
      {"一<size=40>二三</size>四", "一二|三四"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(Lines(text, 80), expected) << text;
}

TEST_F(TextTest, BalancingLeavesNoLoneCharacterAndAddsNoLine) {
  // Eleven characters of 20 take 220, so a width of 200 needs two lines. Filled in turn they would
  // hold 10 and 1; balanced they hold 6 and 5, and the wider is 120.
  const TextLayout layout =
      LayOutText("一二三四五六七八九十百", {.fontSize = 20, .balance = true}, {{}, {200, 0}});
  EXPECT_EQ(layout.lineCount, 2);
  EXPECT_FLOAT_EQ(layout.size.x, 120);
}

TEST_F(TextTest, AnythingThatIsNoTagIsText) {
  for (const char* text : {"1<2>0", "</b>", "<size=>", "<size=99999999999>", "<color=#12>", "<quad>", "<b"}) {
    EXPECT_EQ(Lines(text, 1000), text);
  }
}

TEST_F(TextTest, TonedPinyinAndTheNoBreakSpaceHaveGlyphs) {
  Font& font = Fonts::Instance().Of(false);
  for (char32_t character : std::u32string_view(U"āáǎàēéěèīíǐìōóǒòūúǔùüǖǘǚǜ"))
    EXPECT_TRUE(font.Has(character)) << ToUtf8(character);
  EXPECT_TRUE(font.GlyphOf(0xA0).box.empty());
  EXPECT_GT(font.GlyphOf(0xA0).advance, 0);
}

// A mapped font would keep in memory every page that a glyph once touched, growing with every new character.
TEST_F(TextTest, TheFontIsReadAsGlyphsAreNeededAndNeverMapped) {
  for (const bool bold : {false, true}) {
    Font& font = Fonts::Instance().Of(bold);
    for (char32_t character : std::u32string_view(U"四字格成语鬱"))
      EXPECT_GT(font.Rasterize(font.GlyphOf(character), 64).pixels.width, 2) << ToUtf8(character);
  }
  // Read after glyphs of both weights were rasterized, so a mapping made on first use would show
  // too.
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);)
    EXPECT_THAT(line, testing::Not(testing::HasSubstr(".ttf")));
}

TEST(Font, ThatIsMissingOrNoFontIsRefused) {
  const test::TempFolder folder;
  EXPECT_THROW(Font(folder / "missing.ttf", false), std::runtime_error);
  EXPECT_THROW(Font(folder.Write("empty.ttf", ""), false), std::runtime_error);
  EXPECT_THROW(Font(folder.Write("text.ttf", "not a typeface at all"), false), std::runtime_error);
}

TEST_F(TextTest, ALabelKnowsItsSizeAtOnceAndColoursEachGlyph) {
  auto& label = Build(R"(<node size="100 30"><Label fontSize="20" color="#00000080" align="right"/></node>)")
                    .Require<Label>();
  label.SetText("一二三四五六<color=red>七</color>");
  // Unwrapped, the text is 7 * 20 = 140 wide, while the height is that of the two lines it takes
  // at a width of 100, five glyphs and two.
  EXPECT_FLOAT_EQ(label.PreferredWidth(), 140);
  EXPECT_FLOAT_EQ(label.PreferredHeight(), 50);
  ASSERT_EQ(label.mesh().size(), 7u);
  EXPECT_EQ(label.mesh()[6].colors[0], (Color{1, 0, 0, label.color.a}));
  EXPECT_NEAR(label.mesh()[6].corners[1].x, 50, 3) << "the short line is aligned right";

  label.style.truncate = true;
  EXPECT_EQ(label.mesh().size(), 5u);
  // At 14 the seven glyphs take 98 of the 100 on one line; at 15 they would take 105, and two
  // lines do not fit in the height of 30.
  label.minFontSize = 10;
  EXPECT_EQ(label.mesh().size(), 7u);
  EXPECT_EQ(label.mesh()[0].size, 14);
}

}  // namespace
}  // namespace engine
