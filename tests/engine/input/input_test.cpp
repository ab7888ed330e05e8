/*
 * Builds small layouts, sends taps, presses and moves to the engine's input, and records the names
 * of the buttons that were clicked. One test decides which of two overlapping controls gets a tap;
 * the others interrupt a press or destroy its target. Frames are run between the steps so that the
 * input and its visible effects are processed.
 */
#include "engine/ui/button.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class InputTest : public test::EngineTest {
 protected:
  void Listen(const std::string& xml) {
    for (Button* button : Build(xml).GetAllInChildren<Button>(Among::All)) {
      button->onClick.Add(button, [this, button] { clicked += button->node().name; });
    }
  }

  std::string clicked;
};

TEST_F(InputTest, ATapGoesToTheTopmostControlThatTakesIt) {
  // Each overlay lies over button A. "B" means that the overlay's button is clicked, "A" that the
  // tap falls through, and an empty string that something takes the tap without a click.
  const std::pair<const char*, const char*> overlays[] = {
      {R"(<node name="B" size="100"><Image/><Button/></node>)", "B"},
      {R"(<node name="B"><Button/><node size="100"><Image/></node></node>)", "B"},
      {R"(<node name="B" size="100" alpha="0"><Graphic/><Button/></node>)", "B"},
      {R"(<node size="100"><Image/></node>)", ""},
      {R"(<node name="B" size="100"><Image/><Button interactable="false"/></node>)", ""},
      {R"(<node size="100"><Label text="字"/></node>)", "A"},
      {R"(<node size="100" touchable="false"><Image/></node>)", "A"},
      {R"(<node size="100" touchable="false"><node name="B" size="100" ignoreParentTouch="true"><Image/><Button/></node></node>)",
       "B"},
      {R"(<node size="100" touchable="false"><node size="100" ignoreParentTouch="true" touchable="false"><Image/></node></node>)",
       "A"},
      {R"(<node size="100" active="false"><Image/></node>)", "A"},
      {R"(<node size="100" scale="0"><Image/></node>)", "A"},
      {R"(<node size="100" sorting="default -1"><Image/></node>)", "A"},
      {R"(<node size="100 10" rotation="90"><Image/></node>)", "A"},
      {R"(<node size="10" clip="true"><node size="100"><Image/></node></node>)", "A"},
      {R"(<node size="10" clip="true"><node name="B" size="100" sorting="guide"><Image/><Button/></node></node>)",
       "B"},
  };
  for (const auto& [overlay, expected] : overlays) {
    Listen(fmt::format(R"(<node><node name="A" size="100"><Image/><Button/></node>{}</node>)", overlay));
    // Within a size of 100, which reaches 50 from the centre, but outside a size of 10. The
    // overlay of 100 by 10 misses it too once it is turned by 90 degrees.
    driver.TapAt({30, 0});
    EXPECT_EQ(std::exchange(clicked, ""), expected) << overlay;
    // Keeps the controls of one case from taking the tap of the next.
    engine().scene().Clear();
  }
}

TEST_F(InputTest, APressIsNoClickOnceItIsDraggedSwitchedOffOrOrphaned) {
  Listen(R"(<node name="A" size="400"><Image/><Button/></node>)");
  Input& input = engine().input();
  // What happens between press and release, and who is clicked in the end. Moving by 20 still
  // counts as a tap. Moving by 100 does not, although the button, 400 wide, is still under the
  // pointer.
  const std::pair<std::function<void()>, const char*> interruptions[] = {
      {[&] { input.Move({20, 0}); }, "A"},
      {[&] { input.Move({100, 0}); }, ""},
      {[&] { input.enabled = false; }, ""},
      {[&] { engine().SetPaused(true), engine().SetPaused(false); }, ""},
  };
  const Image& image = Find("A").Require<Image>();
  for (const auto& [interrupt, expected] : interruptions) {
    input.Press({});
    driver.Frames();
    EXPECT_NE(image.tint, kWhite);
    interrupt();
    driver.Frames();
    // Switched on again before the release, so the release itself arrives; the press must already
    // have been forgotten.
    input.enabled = true;
    input.Release({});
    driver.Frames();
    EXPECT_EQ(std::exchange(clicked, ""), expected);
    EXPECT_EQ(image.tint, kWhite) << "it must not stay pressed";
  }

  input.Press({});
  // The release then finds nothing under it and must not reach the destroyed button.
  Find("A").Destroy();
  driver.Frames();
  input.Release({});
  driver.Frames();
  EXPECT_EQ(clicked, "");
}

TEST_F(InputTest, ADoubleTapInOneSlowFrameDoesNotReachAWindowThatTheFirstClosed) {
  Listen(R"(<node name="B" size="400"><Image/><Button/></node>)");
  Node& window = Find("B");
  // Added after the listener that records the name, so the name is written before the window goes.
  window.Require<Button>().onClick.Add(&window, [&] { window.Destroy(); });
  // Both taps wait for the same frame. The second must be aimed only after the first has taken
  // effect, or "B" would be recorded twice.
  for (int tap = 0; tap < 2; ++tap) {
    engine().input().Press({});
    engine().input().Release({});
  }
  driver.Frames();
  EXPECT_EQ(clicked, "B");
}

}  // namespace
}  // namespace engine
