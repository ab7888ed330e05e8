/*
 * Exercises the companions' yard on the home screen: which row each one stands in, when the view
 * scrolls, what a refresh keeps, how a speech bubble is placed and what a tap opens. The tests set
 * the player's companion list through Recruited, which refreshes the home, and then let frames or
 * seconds pass before they read the node tree. Rows, viewport and bubble are looked up by node
 * name, so a renamed node breaks these tests.
 */
#include "home/wives/home_wife_scroll.h"

#include <algorithm>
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
  // Replaces the whole list with ids from 1 up, so Recruited(4) gives 1, 2, 3, 4. It runs no frame
  // itself; a caller that counts or measures nodes steps the driver first.
  void Recruited(int count) {
    player().wives.resize(static_cast<size_t>(count));
    std::iota(player().wives.begin(), player().wives.end(), 1);
    Refresh();
  }
  static int Standing(const std::string& row) {
    int count = 0;
    // A node marked for destruction can still be among the children, so it is skipped. The
    // HomeWife check leaves out the placeholder: with four companions it stands in the front row
    // too, yet the count there stays 4.
    for (const Node& slot : Find(row).children()) count += !slot.doomed() && slot.Get<HomeWife>() ? 1 : 0;
    return count;
  }
  static bool PlaceholderIn(const std::string& row) {
    // CreateLastOne is empty once the placeholder is switched off, so it is tested before it is
    // followed.
    return yard().CreateLastOne && yard().CreateLastOne->node().parent() == &Find(row);
  }
};

TEST_F(HomeWives, FiveStandInFrontFiveBehindThenTheyTakeTurnsAndTheEmptyPlaceIsWhereTheNextWillStand) {
  struct Case {
    int count, front, back;
    bool placeholderFront, scrolls;
  };
  // Places 1 to 5 are in front and 6 to 10 behind; from 11 on the rows alternate. The placeholder
  // takes place count + 1: with 5 companions that is the sixth, behind, and with 10 the eleventh,
  // in front. The placeholder is on in each case, and scrolling begins between 8 and 9 companions.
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

// Nobody is cut off by the yard or the screen: all at once in a yard that fits, and each at one end or the
// other of one that scrolls.
TEST_F(HomeWives, EveryCompanionAndTheEmptyPlaceStandWholeWhateverTheirNumber) {
  const Rect screen = home()->node().worldBounds();
  const auto whole = [&](const Node& slot) {
    Rect shown = Find("viewport").worldBounds();
    shown.min.x += yard().behindHero;  // Behind the hero.
    const Rect place = slot.worldBounds();
    // Half a unit of tolerance absorbs rounding in the slot's bounds. The visible strip itself
    // must lie within the screen exactly, or a slot could be whole in the viewport and still be
    // cut off by the display.
    return place.min.x >= shown.min.x - 0.5f && place.max.x <= shown.max.x + 0.5f &&
           shown.min.x >= screen.min.x && shown.max.x <= screen.max.x;
  };
  const auto standing = [](const std::string& row) {
    std::vector<const Node*> places;
    // Unlike Standing, this keeps the placeholder, since it has to be fully visible as well.
    for (const Node& slot : Find(row).children())
      if (!slot.doomed() && slot.activeSelf()) places.push_back(&slot);
    // Sorted by x so that front() is the leftmost place and back() the rightmost, whatever the
    // order of the children.
    std::ranges::sort(places, {}, [](const Node* slot) { return slot->anchoredPosition.x; });
    return places;
  };
  ScrollView& view = Find("viewport").Require<ScrollView>();
  for (int count = 1; count <= 30; ++count) {
    for (const bool empty : {false, true}) {
      Recruited(count);
      yard().SetLastOne(empty);
      driver.Frames();
      for (const char* row : {"FrontFahter", "BackFahter"}) {
        const std::vector<const Node*> places = standing(row);
        // A small number of companions leaves the back row empty, and front() and back() need at
        // least one element.
        if (places.empty()) continue;
        if (!view.horizontal) {
          for (const Node* place : places)
            EXPECT_TRUE(whole(*place)) << count << " " << place->name << " " << row;
          continue;
        }
        // In a scrolling yard not everyone fits at once, so just the outermost place is checked at
        // each end: the leftmost at 0, the rightmost at 1.
        for (const float end : {0.f, 1.f}) {
          view.SetNormalizedPosition(0, end);
          driver.Frames();
          const Node& outer = end == 0 ? *places.front() : *places.back();
          EXPECT_TRUE(whole(outer)) << count << " " << row << " scrolled to " << end;
        }
      }
    }
  }
}

TEST_F(HomeWives, ARefreshKeepsEachCompanionAndHerOneFigure) {
  Recruited(6);
  driver.Wait(1);
  // A copy of the list, so that the refreshes below cannot change what is compared against.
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
  // Companion 2 stood at index 1 before and moves to index 0 now. The same object must be found
  // there, not a new one with the same id.
  player().wives = {2, 3};
  Refresh();
  driver.Frames();
  EXPECT_EQ(Standing("FrontFahter") + Standing("BackFahter"), 2);
  EXPECT_EQ(yard().AllWifeList()[0].get(), before[1].get()) << "the one kept is not made again";
}

TEST_F(HomeWives, ACompanionInViewSaysHerLineAndThenKeepsQuietForAWhile) {
  Recruited(1);
  const TipBubble& bubble = Find("WifeBubble").Require<TipBubble>();
  // Four seconds until she speaks, plus 0.7 for the bubble to grow to its size.
  driver.Wait(4.7);
  EXPECT_GT(bubble.node().scale.x, 0.9f) << "she speaks after four seconds";
  std::string said = bubble.tipLabel->text();
  // The label's text may hold line breaks that the configured line lacks, so they are removed
  // before the comparison.
  std::erase(said, '\n');
  EXPECT_EQ(said, ConfigMgr::Instance().GetWifeConf(1)->talk);
  EXPECT_EQ(yard().hasTalkWifeDic().at(1), 112);
  Snap("home_wife_talks");
  driver.Wait(4.7);
  EXPECT_LT(bubble.node().scale.x, 0.01f) << "and the bubble is put away";
  driver.Wait(8);
  EXPECT_LT(bubble.node().scale.x, 0.01f) << "she keeps quiet in the next speak phase";
  EXPECT_LT(yard().hasTalkWifeDic().at(1), 112) << "her quiet spell runs down phase by phase";
  // The count goes down in steps of 8 from 112, which is 14 times 8, so it remains a multiple of
  // 8.
  EXPECT_EQ(yard().hasTalkWifeDic().at(1) % 8, 0);
}

// Whoever speaks, her bubble leaves the hero's title uncovered, long or short, runs under no entry and stays
// on the screen.
TEST_F(HomeWives, ASpeechBubbleNeverCoversTheHerosTitle) {
  const std::vector<std::string>& titles = ConfigMgr::Instance().GetRoleNames();
  // The length is in bytes, not characters.
  const auto longest = std::ranges::max_element(titles, {}, [](const std::string& t) { return t.size(); });
  const Rect screen = home()->node().worldBounds();
  TipBubble& bubble = Find("WifeBubble").Require<TipBubble>();
  // Ranks count from 1 and the titles from 0, so the title at index 4 belongs to rank 5.
  for (const int rank : {1, static_cast<int>(longest - titles.begin()) + 1}) {
    player().roleLvl = rank;
    Recruited(12);
    driver.Wait(1);
    // Measured after the refresh and a second's wait, because the title's width depends on the
    // rank just set.
    const Rect title = Find("roleLabelBg").worldBounds();
    for (const Ref<HomeWife>& speaker : yard().AllWifeList()) {
      // The bubble is shown directly instead of waiting for each companion's turn. All share the
      // one bubble, so its bounds are read after 0.6 seconds, before the next speaker takes it.
      speaker->ShowBubble(bubble, screen, title);
      driver.Wait(0.6);
      const Rect said = bubble.node().worldBounds();
      EXPECT_TRUE(said.Intersection(title).empty())
          << "companion " << speaker->WifeID << ", rank " << rank << ": " << said.min.x << ".." << said.max.x
          << " x " << said.min.y << ".." << said.max.y << " over " << title.min.x << ".." << title.max.x
          << " x " << title.min.y << ".." << title.max.y;
      for (const Node& entry : Find("groupBtnRight").children()) {
        if (entry.activeSelf())
          EXPECT_TRUE(said.Intersection(entry.worldBounds()).empty()) << "under " << entry.name;
      }
      EXPECT_GE(said.min.x, screen.min.x);
      EXPECT_LE(said.max.x, screen.max.x);
    }
  }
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
