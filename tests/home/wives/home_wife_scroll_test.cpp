#include "home/wives/home_wife_scroll.h"

#include <numeric>

#include "config/config_mgr.h"
#include "engine/animation/animator.h"
#include "engine/ui/scroll_view.h"
#include "home/home_fixture.h"
#include "home/wives/home_wife.h"
#include "ui_toolkit/tip_bubble.h"

namespace game::test {
namespace {

class HomeWives : public HomeTest {
 protected:
  static HomeWifeScroll& yard() { return *home()->ThisHomeWifeScroll; }
  void Recruited(int count) {
    player().wives.resize(static_cast<size_t>(count));
    std::iota(player().wives.begin(), player().wives.end(), 1);
    Refresh();
  }
  static int Standing(const std::string& row) {
    int count = 0;
    for (const Node& slot : Find(row).children()) count += !slot.doomed() && slot.Get<HomeWife>() ? 1 : 0;
    return count;
  }
  static bool PlaceholderIn(const std::string& row) {
    return yard().CreateLastOne && yard().CreateLastOne->node().parent() == &Find(row);
  }
};

TEST_F(HomeWives, FiveStandInFrontFiveBehindThenTheyTakeTurnsAndTheEmptyPlaceIsWhereTheNextWillStand) {
  struct Case {
    int count, front, back;
    bool placeholderFront, scrolls;
  };
  for (const Case& c : {Case{4, 4, 0, true, false}, Case{5, 5, 0, false, false}, Case{8, 5, 3, false, false},
                        Case{9, 5, 4, false, true}, Case{10, 5, 5, true, true}, Case{11, 6, 5, false, true},
                        Case{12, 6, 6, true, true}}) {
    Recruited(c.count);
    yard().SetLastOne(true);
    driver.Frames();
    EXPECT_EQ(Standing("FrontFahter"), c.front) << c.count << " companions";
    EXPECT_EQ(Standing("BackFahter"), c.back) << c.count << " companions";
    EXPECT_TRUE(PlaceholderIn(c.placeholderFront ? "FrontFahter" : "BackFahter")) << c.count << " companions";
    EXPECT_EQ(Find("viewport").Require<ScrollView>().horizontal, c.scrolls) << c.count << " companions";
  }
  Snap("home_wives_12");
  yard().SetLastOne(false);
  driver.Frames();
  EXPECT_FALSE(yard().CreateLastOne);
}

TEST_F(HomeWives, ARefreshKeepsEachCompanionAndHerOneFigure) {
  Recruited(6);
  driver.Wait(1);
  const std::vector<Ref<HomeWife>> before = yard().AllWifeList();
  Refresh();
  Refresh();
  driver.Wait(1);
  ASSERT_EQ(yard().AllWifeList().size(), 6u);
  for (size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(yard().AllWifeList()[i].get(), before[i].get());
    EXPECT_EQ(before[i]->node().GetAllInChildren<Animator>().size(), 1u)
        << "one figure for " << before[i]->WifeID;
  }
  player().wives = {2, 3};
  Refresh();
  driver.Frames();
  EXPECT_EQ(Standing("FrontFahter") + Standing("BackFahter"), 2);
  EXPECT_EQ(yard().AllWifeList()[0].get(), before[1].get()) << "the one kept is not made again";
}

TEST_F(HomeWives, ACompanionInViewSaysHerLineAndThenKeepsQuietForAWhile) {
  Recruited(1);
  const TipBubble& bubble = Find("WifeBubble").Require<TipBubble>();
  driver.Wait(4.7);
  EXPECT_GT(bubble.node().scale.x, 0.9f) << "she speaks after four seconds";
  std::string said = bubble.tipLabel->text();
  std::erase(said, '\n');
  EXPECT_EQ(said, ConfigMgr::Instance().GetWifeConf(1)->talk);
  EXPECT_EQ(yard().hasTalkWifeDic().at(1), 112);
  Snap("home_wife_talks");
  driver.Wait(4.7);
  EXPECT_LT(bubble.node().scale.x, 0.01f) << "and the bubble is put away";
  driver.Wait(8);
  EXPECT_LT(bubble.node().scale.x, 0.01f) << "she keeps quiet in the next speak phase";
  EXPECT_LT(yard().hasTalkWifeDic().at(1), 112) << "her quiet spell runs down phase by phase";
  EXPECT_EQ(yard().hasTalkWifeDic().at(1) % 8, 0);
}

TEST_F(HomeWives, TappingACompanionOpensHerPageOfTheBook) {
  std::vector<int> opened;
  HomeLinks::Instance().showWifeBookAt = [&opened](int wifeId) -> Task<> {
    opened.push_back(wifeId);
    co_return;
  };
  Recruited(1);
  driver.Wait(1);
  driver.TapAt(yard().AllWifeList()[0]->node().worldPosition() + Vec2{0, 60});
  EXPECT_EQ(opened, std::vector<int>{1});
}

}  // namespace
}  // namespace game::test
