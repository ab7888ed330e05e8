/*
 * Opens the two rank lists for a chosen level and reads each row's state, texts and bag icon back
 * from the scene, then checks the timing of the rows' entrance by itself. Rows are found by their
 * node name, "rank_" and a number from 1, so the order on screen does not matter to the helpers.
 */
#include "home/rank_lists/name_panel.h"

#include "data/progress/progress_test.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "home/rank_lists/name_panel_item.h"

namespace game {
namespace {

using State = NamePanelItem::StateType;

class NamePanelTest : public test::ProgressTest {
 protected:
  void Open(Task<> (*show)()) {
    show();
    driver.Wait(1);
  }
  static Node& Row(int rank) { return Find("rank_" + std::to_string(rank)); }
  static std::string Shown(int rank) {
    // The three groups share a row and the active one is its state; an empty result means that
    // none is on. Text builds its path from this, so it reads the label the player sees.
    for (const char* state : {"done", "now", "ahead"}) {
      const Node& group = *Row(rank).Find(state);
      if (group.activeSelf()) return state;
    }
    return "";
  }
  static std::string Text(int rank, const char* label) {
    return Row(rank).Find(Shown(rank) + "/" + label)->Get<Label>()->text();
  }
};

TEST_F(NamePanelTest, TheHeroListMarksRanksReachedTheCurrentAndThoseAheadHighestFirst) {
  player().roleLvl = 3;
  Open(NamePanel::ShowHero);
  Snap("rank_list_hero");
  const int count = static_cast<int>(config().GetRoleNames().size());
  ASSERT_GT(count, 7);
  EXPECT_EQ(Row(count).siblingIndex(), 0) << "the highest at the top";
  EXPECT_EQ(Shown(1), "done");
  EXPECT_EQ(Shown(2), "done");
  EXPECT_EQ(Shown(3), "now");
  EXPECT_EQ(Shown(4), "ahead");
  EXPECT_EQ(Shown(count), "ahead");
  EXPECT_EQ(Text(1, "name"), config().GetRoleNames()[0]);
  EXPECT_EQ(Text(1, "tip"), "") << "the first rank asks for nothing";
  // The first rank has no condition, so key levels begin with rank 2 and rank 3 reads index 1. A
  // key level of 15 would give 完成第14关, the level before it.
  EXPECT_EQ(Text(3, "tip"), "完成第" + std::to_string(config().GetHeroUpgradeKeyLevels()[1] - 1) + "关");
  EXPECT_FALSE(Row(2).Find("bag/redBagIcon")->activeSelf()) << "rank 2 pays no cash bag";
  EXPECT_TRUE(Row(3).Find("bag/redBagIcon")->activeSelf());
  EXPECT_TRUE(Row(5).Find("bag/redBagIcon")->activeSelf());
  const Rect view = Find("scrollView").worldBounds();
  const Rect current = Row(3).worldBounds();
  EXPECT_TRUE(current.min.y >= view.min.y && current.max.y <= view.max.y)
      << "the list opens on the current rank";
}

TEST_F(NamePanelTest, FortuneGodRanksAskForCashInYuanAndTheShortListIsABoxJustTallEnough) {
  (*config().confFortuneGod.Value)[3].need = 12345;
  player().fortuneGodLevel = 2;
  Open(NamePanel::ShowFortuneGod);
  Snap("rank_list_fortune_god");
  // 12345 hundredths make 123.45 yuan, while a whole sum such as rank 2's is shown without
  // decimals.
  EXPECT_EQ(Text(3, "tip"), "累计红包123.45元");
  EXPECT_EQ(Text(2, "tip"), "累计红包5元");
  EXPECT_EQ(Shown(2), "now");
  EXPECT_FALSE(Row(5).Find("bag/redBagIcon")->activeSelf()) << "the fortune god pays no bags here";
  const int count = static_cast<int>(config().confFortuneGod.Value->size());
  ASSERT_LE(count, 7);
  // Each row adds 92 to a fixed 165: five ranks would give 5 * 92 + 165 = 625.
  EXPECT_FLOAT_EQ(Find("frame").size().y, static_cast<float>(count) * 92 + 165);
}

TEST(NamePanelRules, RowsPopInFromTheTopOfTheWindowAroundTheCurrentRank) {
  // Rows 11 down to 1 take part, each starting 0.03 after the one above: row 1 is ten below row
  // 11, so 0.13 + 10 * 0.03 = 0.43.
  const name_panel::PopIn low = name_panel::PopInAround(3);
  EXPECT_EQ(low.DelayOf(12), std::nullopt);
  EXPECT_FLOAT_EQ(*low.DelayOf(11), 0.13f);
  EXPECT_FLOAT_EQ(*low.DelayOf(1), 0.43f);
  // Around rank 20 the span runs from 26 to 11, fifteen steps: 0.13 + 15 * 0.03 = 0.58. A row
  // outside it gives nullopt, which is not the same as a delay of zero.
  const name_panel::PopIn high = name_panel::PopInAround(20);
  EXPECT_EQ(high.DelayOf(10), std::nullopt);
  EXPECT_FLOAT_EQ(*high.DelayOf(26), 0.13f);
  EXPECT_FLOAT_EQ(*high.DelayOf(11), 0.58f);
  EXPECT_EQ(high.DelayOf(27), std::nullopt);
}

}  // namespace
}  // namespace game
