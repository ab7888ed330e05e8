/*
 * Checks two bars that show a player's picture and name: one for the maker of a level, one filled
 * with a name directly. Both are built from the same markup, and the tests read back the label
 * texts, the picture addresses and whether the maker's bar is active.
 */
#include "puzzle/editor/author_bars.h"

#include "support/window_test.h"
#include "ui_toolkit/images/remote_image_ui.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {
namespace {

// The tests look nodes up by name across the whole tree, so the picture and label nodes of the two
// bars need different names.
constexpr char kBars[] = R"(
<node name="Bars" inset="0">
  <node name="maker" pos="0 200" size="320 80">
    <CreaterBar/>
    <node name="imgHead" pos="-120 0" size="64"><Image/><RemoteImageUI/></node>
    <node name="labelName" pos="40 0" size="200 40"><TextEx fontSize="28" wrap="false" truncate="true"/></node>
  </node>
  <node name="byName" size="320 80">
    <CreateByNameBar/>
    <node name="headImg" pos="-120 0" size="64"><Image/><RemoteImageUI/></node>
    <node name="nameLabel" pos="40 0" size="200 40"><TextEx fontSize="28" wrap="false"/></node>
  </node>
</node>)";

class AuthorBars : public test::WindowTest {
 protected:
  // By the end of these frames the maker's bar has to be hidden, as no level has been set.
  AuthorBars() {
    Build(kBars, gameUI());
    driver.Frames(2);
  }
  // Also called while the node is inactive, so the lookup must reach hidden nodes.
  static CreaterBar& maker() { return Find("maker").Require<CreaterBar>(); }
  static std::string Text(const std::string& node) { return Find(node).Require<TextEx>().text(); }
};

TEST_F(AuthorBars, TheMakerShowsOnlyForALevelWithANamedMaker) {
  EXPECT_FALSE(Find("maker").activeSelf()) << "no level yet";
  ConfFirstCustom level;
  level.headImg = "https://example.invalid/head.png";
  maker().SetLevel(level);
  // A picture without a name is not enough to show the bar.
  EXPECT_FALSE(Find("maker").activeSelf());
  level.name = "王羲之";
  maker().SetLevel(level);
  EXPECT_TRUE(Find("maker").activeSelf());
  EXPECT_EQ(Text("labelName"), "王羲之");
  EXPECT_EQ(Find("imgHead").Require<RemoteImageUI>().Url(), level.headImg);
}

TEST_F(AuthorBars, ANameStandsWholeUpToEightColumnsAndIsCutAfterThem) {
  const std::pair<const char*, const char*> names[] = {
      {"李太白白", "李太白白"}, {"李太白白白", "李太白白..."},
      {"abcdefgh", "abcdefgh"}, {"abcdefghi", "abcdefgh..."},
      {"ab李太白", "ab李太白"}, {"ab李太白白", "ab李太白..."},
      {"ｱｲｳｴｵｶｷｸ", "ｱｲｳｴｵｶｷｸ"}, {"", ""}};
  // Chinese characters count as two columns, Latin letters and half-width kana as one. 李太白白 fills
  // 8 and stays whole; ab李太白白 would take 2 + 8 = 10, so it is cut after 2 + 6 = 8. The dots come
  // on top of the eight columns.
  for (const auto& [name, shown] : names) {
    Find("byName").Require<CreateByNameBar>().SetData(name, "https://example.invalid/a.png");
    EXPECT_EQ(Text("nameLabel"), shown) << name;
  }
  EXPECT_EQ(Find("headImg").Require<RemoteImageUI>().Url(), "https://example.invalid/a.png");
}

}  // namespace
}  // namespace game
