#include "engine/input/input.h"
#include "framework/windows/ui_manager.h"
#include "puzzle/level/level_screen_fixture.h"
#include "rewards/finish/finish_layer.h"
#include "support/pointing_hand.h"
#include "tutorial/guides/home/guide_finish_to_home.h"

// The way-home guide over the level-complete screen of a solved level: however its screen or its button
// goes, the guide goes with it and leaves nothing blocked.
namespace game {
namespace {

class WayHomeGuide : public test::LevelScreenTest {
 protected:
  Ref<Node> OpenOverFinish(double wait) {
    FinishLayer::Show(test::kLevel, controller().config(), true, SpecialLevelMod::Normal, 0);
    EXPECT_TRUE(driver.WaitFor([] { return root().FindDescendant("FinishLayer") != nullptr; }, 5));
    const Ref<Node> guide(UIManager::ShowUISync(GuideFinishToHome::kPath));
    driver.Wait(wait);
    return guide;
  }
  static Node& Screen() { return *root().FindDescendant("FinishLayer"); }
  static Node& Part(const std::string& name) { return *Screen().FindDescendant(name); }
  static bool Takes(const Node& control) {
    const Node* reached = Input::TapTarget(control.worldBounds().center());
    return reached && reached->IsWithin(control);
  }
};

// The screen or only its home button goes while the hand points.
TEST_F(WayHomeGuide, EndsWhenItsScreenOrItsHomeButtonGoes) {
  struct Case {
    const char* what;
    bool screen;  // The screen goes, or only its home button.
  };
  const Case cases[] = {{"the screen", true}, {"the home button", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Ref<Node> guide = OpenOverFinish(1.5);
    ASSERT_TRUE(guide);
    const Node* hand = ::test::PointingHand(guide.get());
    ASSERT_NE(hand, nullptr);
    EXPECT_TRUE(Part("homeBtn").worldBounds().Contains(::test::Fingertip(*hand)));
    EXPECT_FALSE(Takes(Part("spendBtn"))) << "the rest of the screen is blocked";
    const Ref<Node> screen(Screen());
    if (c.screen) {
      screen->Destroy();
    } else {
      Part("homeBtn").Destroy();
    }
    driver.Wait(0.5);
    EXPECT_FALSE(guide) << "the guide went";
    EXPECT_EQ(::test::PointingHand(), nullptr) << "no hand is left";
    if (screen) {
      EXPECT_TRUE(screen->touchable) << "the screen takes taps again";
      screen->Destroy();
    }
    driver.Frames(2);
  }
}

}  // namespace
}  // namespace game
