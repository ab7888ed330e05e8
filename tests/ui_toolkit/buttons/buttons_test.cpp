/*
 * Taps the buttons of a fixture layout and checks their clicks, sounds and looks. Most tests queue
 * or drive touches, let time pass, and compare the letters their listeners added to clicked.
 * Standard buttons share a lock through UIManager and also hold one each, so the gap between two
 * taps decides the outcome.
 */
#include "framework/windows/ui_manager.h"
#include "support/window_test.h"
#include "ui_toolkit/buttons/content_switcher_ui.h"
#include "ui_toolkit/buttons/only_one_click_button.h"
#include "ui_toolkit/buttons/size_button.h"
#include "ui_toolkit/buttons/switch_button.h"

namespace game {
namespace {

using testing::ElementsAre;

class ButtonsTest : public test::WindowTest {
 protected:
  ButtonsTest() {
    Show("Fixtures/Buttons", gameUI());
    for (const char* name : {"a", "b"})
      Standard(name).onClick.Add(&root(), [this, name] { clicked += name; });
    driver.Frames();
  }

  static OnlyOneClickButton& Standard(const char* name) { return Find(name).Require<OnlyOneClickButton>(); }
  // Queues a whole tap for the next frame.
  static void Jab(const char* name) {
    // Press and release are queued together and take effect when the caller next runs frames;
    // until then nothing has been clicked.
    engine().input().Press(Find(name).worldPosition());
    engine().input().Release(Find(name).worldPosition());
  }

  std::string clicked;
};

TEST_F(ButtonsTest, ThreeLocksGuardAgainstDoubleTaps) {
  Snap("buttons");
  struct Case {
    double gap;
    const char* second;
    const char* expected;
  };
  // A different button is refused after 0.1 seconds and accepted after 0.25, while the same button
  // is still refused after 0.3 and accepted after 0.6. A button's own lock therefore outlasts the
  // shared one.
  for (const auto& [gap, second, expected] :
       {Case{0, "b", "a"}, {0.1, "b", "a"}, {0.25, "b", "ab"}, {0.3, "a", "a"}, {0.6, "a", "aa"}}) {
    Jab("a");
    driver.Wait(gap);
    Jab(second);
    // Lets the locks run out, so that no case is affected by the one before.
    driver.Wait(1);
    EXPECT_EQ(std::exchange(clicked, ""), expected) << second << " after " << gap;
  }
}

TEST_F(ButtonsTest, ATouchDownInAFrameThatIsTakenIsSilentAndNeverClicks) {
  // The first caller gets false and takes the frame, so the press queued next meets a frame
  // already spoken for.
  EXPECT_FALSE(UIManager::PreventMultiButtonClick(1));
  engine().input().Press(Find("a").worldPosition());
  driver.Wait(1);
  // The lock is open again before the release, so the silence that follows comes from the refused
  // press and not from a lock still shut.
  EXPECT_FALSE(UIManager::IsClicked());
  engine().input().Release(Find("a").worldPosition());
  driver.Frames();
  EXPECT_EQ(clicked, "");
  EXPECT_THAT(engine().audio().history(), ElementsAre());
}

TEST_F(ButtonsTest, TheSharedLockOpensAfterAListenerFailsOrDestroysItsButton) {
  // Runs after the listener added by the fixture, which is why "a" is still recorded although this
  // one throws.
  Standard("a").onClick.Add(&root(), [] {
    Find("a").Destroy();
    throw std::runtime_error("broken");
  });
  driver.Tap("a");
  EXPECT_EQ(TakeFailures(), 1);
  driver.Tap("b");
  EXPECT_EQ(clicked, "ab");
}

TEST_F(ButtonsTest, ASwitchedOffButtonStillSoundsAndASilentOneDoesNot) {
  Standard("a").SetInteractable(false);
  driver.Tap("a");
  driver.Tap("b");
  EXPECT_EQ(clicked, "b");
  EXPECT_THAT(engine().audio().history(), ElementsAre("common"));
  // A sound without a file fails while the layout is built, not at the first tap.
  EXPECT_THAT([] { Build(R"(<node><SizeButton sound="none"/></node>)"); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("Audios/none.mp3 is missing")));
}

TEST_F(ButtonsTest, ASizeButtonSwellsByATenthAndNeverLocks) {
  Node& node = Find("swelling");
  node.Require<SizeButton>().onClick.Add(&root(), [&] { clicked += "s"; });
  engine().input().Press(node.worldPosition());
  driver.Frames();
  // The tenth is added to the scale, not multiplied with it: 2 becomes 2.1, not 2.2.
  EXPECT_FLOAT_EQ(node.scale.x, 2.1f);
  engine().input().Release(node.worldPosition());
  // The release ends the first tap and a whole second tap follows in the same run of frames; both
  // count, as there is no lock.
  Jab("swelling");
  driver.Frames();
  EXPECT_EQ(node.scale.x, 2);
  EXPECT_EQ(clicked, "ss");
}

TEST_F(ButtonsTest, ASwitchRaisesItsEventOnEveryWrite) {
  auto& toggle = Find("switch").Require<SwitchButton>();
  std::vector<bool> states;
  toggle.onSwitchChange.Add(&root(), [&](bool on) { states.push_back(on); });
  toggle.node().SetActive(false);
  toggle.node().SetActive(true);
  driver.Tap("btno");
  toggle.SetIsOn(true);
  driver.Wait(0.5);
  EXPECT_EQ(Find("imgBtn").anchoredPosition.x, 20);
  EXPECT_EQ(Find("labelOn").Require<Label>().color, Color::Hex(0xC8402F));
  driver.Tap("btno");
  // The tap gives true, writing true again gives a second true, and the last tap gives false.
  // Hiding and showing the switch adds nothing.
  EXPECT_THAT(states, ElementsAre(true, true, false));
}

TEST_F(ButtonsTest, ASwitcherShowsOneChildOrNone) {
  auto& medals = Find("medals").Require<ContentSwitcherUI>();
  const auto shown = [&] { return medals.node().Subtree(Among::Active); };
  EXPECT_EQ(medals.SetIdx(2), &Find("bronze"));
  EXPECT_THAT(shown(), ElementsAre(&medals.node(), &Find("bronze")));
  EXPECT_EQ(medals.SetName("silver"), &Find("silver"));
  EXPECT_THAT(shown(), ElementsAre(&medals.node(), &Find("silver")));
  EXPECT_EQ(medals.SetIdx(-1), nullptr);
  // The subtree includes the switcher itself, so with no child chosen it is the one node left.
  EXPECT_THAT(shown(), ElementsAre(&medals.node()));
}

}  // namespace
}  // namespace game
