/*
 * Checks the two windows that show which prizes can be won: a list of rows marked as sure or
 * possible, and a lottery view with wives and other prizes in separate grids. Each test opens a
 * window, gives it time to fill, and reads names, icons and sizes from its cells in order. Zero
 * depends on the kind: a diamond of 0 is left out, while a wife or a chip of 0 stays as an unnamed
 * or random one.
 */
#include "rewards/preview/preview_reward.h"

#include "data/progress/progress_test.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "framework/assets/assets_manager.h"
#include "rewards/preview/preview_reward2.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {
namespace {

using testing::ElementsAre;

// The built tables, for the wives' names.
class PreviewRewardTest : public test::ProgressTest {
 protected:
  static bool Open(const char* window) { return root().FindDescendant(window); }
  static std::string Text(engine::Node& node, const char* part) {
    return node.FindDescendant(part)->Require<TextEx>().text();
  }
  static engine::Image& Icon(engine::Node& node) {
    return node.FindDescendant("imgIcon")->Require<engine::Image>();
  }
  // Shown icons as their scale, "-" for none.
  static std::vector<std::string> Icons(engine::Node& group) {
    std::vector<std::string> icons;
    for (engine::Node& cell : group.children()) {
      const engine::Image& icon = Icon(cell);
      // A disabled image and an enabled one without a sprite both read "-", since the player sees
      // nothing in either case.
      icons.push_back(icon.enabled() && icon.sprite ? fmt::format("{}", icon.node().scale.x) : "-");
    }
    return icons;
  }
  static std::vector<std::string> Column(engine::Node& group, const char* part) {
    std::vector<std::string> texts;
    for (engine::Node& cell : group.children()) texts.push_back(Text(cell, part));
    return texts;
  }
};

TEST_F(PreviewRewardTest, ListsSureAndPossiblePrizesWithoutAnEmptyDiamond) {
  using enum RewardType;
  const auto row = [](RewardType type, ItemType item, int count) {
    return PreviewRewardItemData(type, ItemNode::ParseOneItem(item, count));
  };
  // Six rows go in and five are expected, as the diamond of 0 is dropped. The chip and the wife of
  // 0 stay and show only the name of their kind, while rows with a count have it added to the
  // name.
  PreviewReward::Show({row(MustGet, ItemType::Energy, 5), row(MustGet, ItemType::Diamond, 0),
                       row(MustGet, ItemType::Diamond, 3), row(MayGet, ItemType::IdiomWord, 0),
                       row(MayGet, ItemType::Wife, 0), row(MayGet, ItemType::Tip, 2)});
  driver.Wait(1);
  Snap("preview_reward");
  engine::Node& rows = Find("groupContent");
  EXPECT_THAT(Column(rows, "labelType"),
              ElementsAre("一定获得", "一定获得", "几率获得", "几率获得", "几率获得"));
  EXPECT_THAT(Column(rows, "imgName"), ElementsAre("体力X5", "元宝X3", "成语字块", "门客", "提示X2"));
  EXPECT_THAT(Icons(rows), ElementsAre("1", "1", "1", "1", "-")) << "a hint has no picture here";
  EXPECT_GT(Find("groupAll").size().y, 5 * rows.child(0).size().y) << "the frame holds every row";

  driver.Tap("btnOk");
  driver.Wait(1);
  EXPECT_FALSE(Open("PreviewReward"));
}

TEST_F(PreviewRewardTest, TheLotteryPreviewFillsGridsOfFour) {
  PreviewReward2Data prizes;
  // Id 0 becomes the random wife and 9999 names no row in the tables, so six ids give five cells.
  for (int id : {1, 2, 3, 4, 0, 9999}) prizes.wifes.push_back(ItemNode::ParseOneItem(ItemType::Wife, id));
  // These all have a count of 0, yet only the diamond is left out. The other three keep their
  // place and show a name without a number.
  for (ItemType type : {ItemType::Energy, ItemType::Diamond, ItemType::Tip, ItemType::IdiomWord})
    prizes.others.push_back(ItemNode::ParseOneItem(type, 0));
  PreviewReward2::Show(prizes);
  driver.Wait(1);
  Snap("preview_lottery");
  EXPECT_TRUE(Logged("leaves out wife 9999"));
  engine::Node& wifes = Find("groupWifes");
  engine::Node& others = Find("groupOthers");
  // The row height is read from the template, so the expected sizes follow the layout if a cell is
  // resized. With four cells to a row, three other prizes fill one row and five wives need a
  // second.
  const float cell = Find("cellTemplate").size().y;
  EXPECT_EQ(wifes.size(), (Vec2{440, 2 * cell})) << "five wives, two rows";
  EXPECT_EQ(others.size(), (Vec2{440, cell}));
  EXPECT_THAT(Column(wifes, "labelName"), ElementsAre("罗敷", "孟光", "黄道婆", "田螺姑娘", "随机门客"));
  EXPECT_THAT(Icons(wifes), ElementsAre("0.6", "0.6", "0.6", "0.6", "0.9"));
  // Both pictures must be there, or a missing one would equal an empty icon.
  const auto randomWife = AssetsManager::Load<Sprite>("Assets/Res/Textures/ui/icon_hero.png");
  const auto firstWife = AssetsManager::Load<Sprite>("Assets/Res/Textures/WifeIcon/wife_1.png");
  ASSERT_TRUE(randomWife && firstWife);
  // The random wife was given fifth and keeps index 4, because the only id that was dropped came
  // after her.
  EXPECT_EQ(Icon(wifes.child(4)).sprite, randomWife);
  EXPECT_EQ(Icon(wifes.child(0)).sprite, firstWife);
  EXPECT_THAT(Column(others, "labelName"), ElementsAre("体力", "提示", "随机字块")) << "no diamond of 0";
  EXPECT_THAT(Icons(others), ElementsAre("0.9", "0.6", "0.8"));
  EXPECT_TRUE(Find("scroll").Require<engine::ScrollView>().enabled());

  driver.Tap("btnConfirm");
  driver.Wait(1);
  EXPECT_FALSE(Open("PreviewReward2"));
  // With nothing in the second group its grid must shrink to no height, while a single wife still
  // takes a full row.
  PreviewReward2::Show({.wifes = {ItemNode::ParseOneItem(ItemType::Wife, 5)}});
  driver.Wait(1);
  EXPECT_EQ(Find("groupOthers").size().y, 0);
  EXPECT_EQ(Find("groupWifes").size().y, cell);
}

}  // namespace
}  // namespace game
