/*
 * Checks text components through the mesh they produce and the string they hold. It covers
 * outlines, bold copies and gradients, emoji markers, formatting, ellipses and the sharper that
 * trades scale for font size. Quads are looked up by index, so these tests also fix the drawing
 * order.
 */
#include "ui_toolkit/text/text_ex.h"

#include "support/engine_test.h"
#include "ui_toolkit/text/text_ext.h"

namespace game {
namespace {

class TextExTest : public test::EngineTest {
 protected:
  // Builds a new node on each call, so texts made within one test do not share state. The
  // attributes are spliced into the unclosed TextEx tag.
  static TextEx& Make(const std::string& attributes) {
    return Build(R"(<node size="300 40"><Emojis emojis="Textures/ui/icon_gold, Textures/ui/icon_power"/>)"
                 R"(<TextEx fontSize="30" emojis="." )" +
                 attributes + "/></node>")
        .Require<TextEx>();
  }
};

TEST_F(TextExTest, DrawsTheSecondOutlineThenTheFirstThenTheBoldCopies) {
  const Vec2 plain = Make(R"(text="字")").mesh().at(0).corners[0];
  const Label::Mesh& mesh =
      Make(R"(text="字" color="#FFFFFF80" isBold="true" outline1="2" outlineColor1="#FF0000" outline2="4")")
          .mesh();
  // Later quads cover earlier ones: 0 to 7 are the second outline, 8 to 15 the first, 16 to 19 the
  // bold copies.
  ASSERT_EQ(mesh.size(), 8u + 8 + 4);

  // Bold widens both outlines by 0.5, so their reach is 4.5 and 2.5; a diagonal copy moves by 0.71
  // of that, 2.5 * 0.71 = 1.775. The outlines stay opaque although the text is half transparent.
  const struct {
    int quad;
    Vec2 offset;
    Color color;
  } cases[] = {
      {1, {-4.5f, 0}, kBlack},
      {7, {0, -4.5f}, kBlack},
      {8, {-1.775f, -1.775f}, Color::Hex(0xFF0000)},
      {11, {0, 2.5f}, Color::Hex(0xFF0000)},
      {16, {0.5f, 0.5f}, kWhite.WithAlpha(128.f / 255)},
      {19, {-0.5f, -0.5f}, kWhite.WithAlpha(128.f / 255)},
  };
  for (const auto& [quad, offset, color] : cases) {
    EXPECT_LT((mesh[quad].corners[0] - plain - offset).length(), 1e-4) << quad;
    EXPECT_THAT(mesh[quad].colors, testing::Each(color)) << quad;
  }
  // A second outline without a first adds nothing, while a first one alone adds its 8 copies to
  // the glyph.
  EXPECT_EQ(Make(R"(text="字" outline2="2")").mesh().size(), 1u);
  EXPECT_EQ(Make(R"(text="字" outline1="2")").mesh().size(), 9u);
}

TEST_F(TextExTest, TheGradientReplacesTheBottomEdgeAlphaIncluded) {
  TextEx& text = Make(R"(text="字" color="#00000080" m_UseColor2="true")");
  // The first two corners are the upper ones and keep the text colour; the lower two become opaque
  // white and do not inherit its alpha.
  EXPECT_THAT(text.mesh().at(0).colors, testing::ElementsAre(text.color, text.color, kWhite, kWhite));
}

TEST_F(TextExTest, MarkersBecomePicturesThatFollowTheFontSize) {
  TextEx& text = Make(R"(emoji="true" emojiScale="1.25")");
  // The set holds two pictures, numbered 0 and 1. Number 2 is past its end and the long number
  // overflows an integer, so both markers stay as typed.
  text.SetText("a [e:1]b[e:2][e:99999999999999999999]");
  // The tag truncates 30 * 1.25 = 37.5 to 37, but the mesh takes its size from the current font,
  // 40 * 1.25 = 50 below.
  EXPECT_EQ(text.text(), "a <quad size=37 id=1>b[e:2][e:99999999999999999999]");
  // Quad 1 is the picture because the space before it produces no quad.
  EXPECT_EQ(text.mesh().at(1).sprite, text.emojis->emojis[1]);

  text.style.fontSize = 40;
  EXPECT_FLOAT_EQ(text.mesh().at(1).size, 50);

  // A tag typed by hand may name a picture the set lacks; it is left without a sprite and the text
  // after it is still drawn.
  text.SetText("<quad size=9 id=7>字");
  EXPECT_EQ(text.mesh().at(0).sprite, nullptr);
  EXPECT_NE(text.mesh().at(1).glyph, nullptr);
}

TEST_F(TextExTest, MarkersStayWithoutEmojiOrRichTextOrASet) {
  TextEx& withoutSet = Make(R"(emoji="true")");
  withoutSet.emojis = nullptr;
  for (TextEx* text : {&Make(""), &Make(R"(emoji="true" richText="false")"), &withoutSet}) {
    text->SetText("[e:0]");
    EXPECT_EQ(text->text(), "[e:0]");
  }
}

TEST_F(TextExTest, APatternThatDoesNotFitIsAnsweredAsItStands) {
  EXPECT_EQ(TextEx::Format_Try("{1}-{0}", 1, "二"), "二-1");
  EXPECT_EQ(TextEx::Format_Try("{0} {1}", 1), "{0} {1}");
}

TEST_F(TextExTest, AnEllipsisTakesThePlaceOfWhatDoesNotFit) {
  TextEx& wrapping = Make(R"(truncate="true")");
  // A name in a rank row: one line, however tall its box.
  TextEx& oneLine = Make(R"(truncate="true" wrap="false")");
  // Characters are 30 wide, so all eight need 240 and fit into 300. In 160, four of them and the
  // dots fit, while five would leave 10 for the dots. Wrapping text may use a second line when the
  // box is 80 high; the single line may not. A box too small for a character with its dots, or
  // without height, shows an empty string.
  const struct {
    TextEx* text;
    Vec2 size;
    std::string shown;
  } cases[] = {{&wrapping, {300, 40}, "一二三四五六七八"},
               {&wrapping, {160, 40}, "一二三四..."},
               {&wrapping, {160, 80}, "一二三四五六七八"},
               {&wrapping, {40, 40}, ""},
               {&wrapping, {300, 0}, ""},
               {&oneLine, {300, 40}, "一二三四五六七八"},
               {&oneLine, {160, 40}, "一二三四..."},
               {&oneLine, {160, 80}, "一二三四..."},
               {&oneLine, {40, 40}, ""},
               {&oneLine, {300, 0}, ""}};
  for (const auto& [text, size, shown] : cases) {
    text->node().SetSize(size);
    TextExt::SetTextWithEllipsis(*text, "一二三四五六七八");
    EXPECT_EQ(text->text(), shown) << size.x << " by " << size.y << (text->style.wrap ? "" : ", one line");
  }
}

TEST_F(TextExTest, TheSharperFollowsTheScreenButAtLeastDoubles) {
  // A width of 1080 is 1080 / 640 = 1.6875 pixels per unit, which would give 40.5, so doubling to
  // 48 wins. At 1440 the factor of 2.25 gives 54.
  for (const auto& [width, fontSize] : {std::pair{1080, 48}, {1440, 54}}) {
    engine().screen().width = width;
    engine().screen().height = width * 2;
    Node& node = Build(R"(<node><Label fontSize="24" truncate="true"/><TextSharper/></node>)");
    driver.Frames(2);
    const TextStyle& style = node.Require<Label>().style;
    EXPECT_EQ(style.fontSize, fontSize);
    EXPECT_FLOAT_EQ(node.scale.y * static_cast<float>(fontSize), 24);
    EXPECT_FALSE(style.wrap || style.truncate);
  }
}

TEST_F(TextExTest, TheSharperLeavesTheTextLookingAsLarge) {
  Node& node = Build(R"(<node size="120 40">
                          <Label text="一心一意" fontSize="24" minFontSize="16" letterSpacing="4"/><TextSharper/>
                        </node>)");
  // Measures the last glyph's right edge after the node's scale. The letter spacing is part of
  // that distance, so enlarging the font alone would move it.
  const auto lastCorner = [&] { return node.Require<Label>().mesh().back().corners[1].x * node.scale.x; };
  const float before = lastCorner();
  driver.Frames(2);
  EXPECT_NEAR(lastCorner(), before, 0.01);
}

}  // namespace
}  // namespace game
