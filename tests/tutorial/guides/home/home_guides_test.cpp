#include "engine/animation/tweens.h"
#include "engine/input/input.h"
#include "framework/events/game_global.h"
#include "framework/windows/ui_manager.h"
#include "home/home_fixture.h"
#include "home/home_start_btn.h"
#include "tutorial/guides/home/guide_role_up.h"
#include "tutorial/guides/home/guide_role_up_list.h"
#include "tutorial/guides/home/home_guide_parts.h"
#include "ui_toolkit/effects/loop_effects.h"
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
  // Whether each looped effect on the button itself is on.
  static std::vector<bool> OwnEffects(const Node& button) {
    std::vector<bool> on;
    for (const BaseEffect* effect : button.GetAllInChildren<BaseEffect>(Among::All)) {
      if (&effect->node() == &button) on.push_back(effect->enabled());
    }
    return on;
  }
};

// An early end at either step: the pointed button gets its own effects, its scale and its taps back, the tip
// and the hand go with the guide, and the home takes taps again.
TEST_F(HomeGuides, AResyncAtEitherStepGivesBackTheButtonTheTipAndTheScreen) {
  struct Case {
    int fortuneGodLevel;
    const char* button;
    const char* text;
  };
  const Case cases[] = {{0, "fortuneGodUpBtn", GuideRoleUp::kFortuneGodText},
                        {1, "roleUpBtn", GuideRoleUp::kRoleUpText}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    Ranks(1, 1, c.fortuneGodLevel);
    Node& button = Part(c.button);
    ASSERT_TRUE(Offered(Ref(button)));
    const Vec2 scale = button.scale;
    // A button with an effect of its own, which the guide's pulse stands in for.
    if (!button.Get<BreathEffect>()) button.Add<BreathEffect>();
    driver.Frames();
    const Ref<Node> window = OpenGuide(GuideRoleUp::kPath);
    ASSERT_TRUE(window);
    GuideRoleUp& guide = window->Require<GuideRoleUp>();
    const Ref<Node> tip(guide.tip->node());
    EXPECT_EQ(guide.tip->tipLabel->text(), c.text);
    EXPECT_TRUE(guide.hand->activeInHierarchy());
    EXPECT_TRUE(Takes(button));
    EXPECT_FALSE(Takes(home()->startBtn->node()));
    EXPECT_TRUE(IsTweening(button)) << "the pointed button beckons";
    EXPECT_EQ(OwnEffects(button), std::vector<bool>{false}) << "in place of its own effect";

    Events().OnResyncFromServer.Raise();
    driver.Frames(2);
    EXPECT_FALSE(window) << "the guide is gone";
    EXPECT_FALSE(tip) << "and its tip";
    EXPECT_EQ(button.scale, scale);
    EXPECT_EQ(OwnEffects(button), std::vector<bool>{true}) << "its own effect plays again";
    EXPECT_TRUE(Takes(home()->startBtn->node())) << "the home takes taps again";
    EXPECT_TRUE(Takes(button));
  }
}

TEST_F(HomeGuides, AFortuneGodThatIsNotOfferedIsPassedOverForThePromotion) {
  // Due for a promotion, which is the up button that the home shows, while the player has no fortune god.
  Ranks(1, 1, 1);
  player().fortuneGodLevel = 0;
  ASSERT_FALSE(Offered(Ref(Part("fortuneGodUpBtn"))));
  const Ref<Node> window = OpenGuide(GuideRoleUp::kPath);
  driver.Wait(1);
  ASSERT_TRUE(window);
  GuideRoleUp& guide = window->Require<GuideRoleUp>();
  EXPECT_EQ(guide.tip->tipLabel->text(), GuideRoleUp::kRoleUpText);
  EXPECT_TRUE(Takes(Part("roleUpBtn")));
  EXPECT_FALSE(Takes(home()->startBtn->node()));
}

// The home fading in, as it does on the way back from a level: no hand nor tip until it has.
TEST_F(HomeGuides, TheHandAndTipWaitForTheHomeToFadeIn) {
  Ranks(1, 1, 1);
  home()->node().alpha = 0;
  FadeTo(home()->node(), 1, 1.0f);
  const Ref<Node> window(UIManager::ShowUISync(GuideRoleUp::kPath));
  ASSERT_TRUE(window);
  GuideRoleUp& guide = window->Require<GuideRoleUp>();
  driver.Wait(0.5);
  EXPECT_FALSE(guide.hand->activeInHierarchy()) << "halfway through the fade";
  EXPECT_FALSE(guide.tip->node().activeInHierarchy());
  driver.Wait(1.5);
  EXPECT_TRUE(guide.hand->activeInHierarchy());
  EXPECT_EQ(guide.tip->tipLabel->text(), GuideRoleUp::kRoleUpText);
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
