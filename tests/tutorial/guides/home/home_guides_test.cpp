#include "engine/input/input.h"
#include "framework/events/game_global.h"
#include "framework/windows/ui_manager.h"
#include "home/home_fixture.h"
#include "home/home_start_btn.h"
#include "tutorial/guides/home/guide_role_up.h"
#include "tutorial/guides/home/guide_role_up_list.h"
#include "tutorial/guides/home/home_guide_parts.h"
#include "ui_toolkit/tip_bubble.h"

// The home-screen guides on a ready-made player, opened by hand as the monitor would: what they do when a
// button is not on offer, and what an early end gives back.
namespace game::test {
namespace {

class HomeGuides : public HomeTest {
 protected:
  HomeGuides() : HomeTest(2) {}

  // Sets the player's ranks and lets the home show what is due.
  void Ranks(int roleLvl, int houseLvl, int fortuneGodLevel) {
    player().roleLvl = roleLvl;
    player().houseLvl = houseLvl;
    player().fortuneGodLevel = fortuneGodLevel;
    Refresh();
  }
  // Empty once the guide has ended.
  Ref<Node> OpenGuide(const char* path) {
    const Ref<Node> window(UIManager::ShowUISync(path));
    EXPECT_TRUE(window);
    driver.Wait(1.5);
    return window;
  }
  static Node& Part(const std::string& name) { return *home()->node().FindDescendant(name); }
  static bool Takes(const Node& control) {
    const Node* reached = Input::TapTarget(control.worldBounds().center());
    return reached && reached->IsWithin(control);
  }
  static PlayerData& player() { return PlayerData::Instance(); }
};

TEST_F(HomeGuides, AResyncEndsThePromotionStepAndGivesBackTheButtonAndTheScreen) {
  Ranks(1, 1, 1);
  Node& roleUp = Part("roleUpBtn");
  ASSERT_TRUE(Offered(Ref(roleUp)));
  const Ref<Node> window = OpenGuide(GuideRoleUp::kPath);
  ASSERT_TRUE(window);
  GuideRoleUp& guide = window->Require<GuideRoleUp>();
  EXPECT_EQ(guide.tip->tipLabel->text(), GuideRoleUp::kRoleUpText)
      << "with a fortune god it starts at the promotion";
  EXPECT_TRUE(guide.hand->activeInHierarchy());
  EXPECT_TRUE(Takes(roleUp));
  EXPECT_FALSE(Takes(home()->startBtn->node()));
  EXPECT_TRUE(IsTweening(roleUp)) << "the pointed button beckons";

  Events().OnResyncFromServer.Raise();
  driver.Frames(2);
  EXPECT_FALSE(window) << "the guide and its tip are gone";
  EXPECT_FALSE(IsTweening(roleUp));
  EXPECT_EQ(roleUp.scale, Vec2(1, 1));
  EXPECT_TRUE(Takes(home()->startBtn->node())) << "the home takes taps again";
  EXPECT_TRUE(Takes(roleUp));
}

TEST_F(HomeGuides, APromotionThatIsNotOfferedEndsTheGuideInsteadOfLockingTheHome) {
  // Promoted already, with nothing else due: no up button shows.
  Ranks(2, 1, 1);
  ASSERT_FALSE(Offered(Ref(Part("roleUpBtn"))));
  const Ref<Node> window = OpenGuide(GuideRoleUp::kPath);
  driver.Wait(1);
  EXPECT_FALSE(window);
  EXPECT_TRUE(Takes(home()->startBtn->node()));
}

TEST_F(HomeGuides, WithoutAHouseToHaveTheRankListTipComesAtOnceAndStartEndsIt) {
  Ranks(2, 2, 1);
  const Ref<Node> window = OpenGuide(GuideRoleUpList::kPath);
  ASSERT_TRUE(window);
  GuideRoleUpList& guide = window->Require<GuideRoleUpList>();
  EXPECT_EQ(guide.tip->tipLabel->text(), GuideRoleUpList::kListText);
  EXPECT_FALSE(guide.hand->activeInHierarchy());
  EXPECT_TRUE(guide.tip->node().IsWithin(home()->node()));
  EXPECT_TRUE(Takes(home()->startBtn->node())) << "nothing is blocked";

  driver.Tap("开 始");
  driver.Frames(2);
  EXPECT_FALSE(window);
  EXPECT_FALSE(home()->node().FindDescendant("tip")) << "the tip left the home with its guide";
}

TEST_F(HomeGuides, AResyncTakesBackTheRankListTipThatLivesOnTheHome) {
  Ranks(2, 2, 1);
  const Ref<Node> window = OpenGuide(GuideRoleUpList::kPath);
  ASSERT_TRUE(window);
  const Ref<Node> tip(window->Require<GuideRoleUpList>().tip->node());
  ASSERT_TRUE(tip->IsWithin(home()->node()));
  Events().OnResyncFromServer.Raise();
  driver.Frames(2);
  EXPECT_FALSE(tip);
}

}  // namespace
}  // namespace game::test
