/*
 * Drives the how-to-play window by taps and direct calls, and follows the page number, the strip's
 * position and the figures. A page change sets the page at once and scrolls the strip; the page's
 * figure plays only after the strip has arrived, so the tests wait between a change and their
 * checks. Pages count from 0 in the code, but the nodes and clips are named from 1.
 */
#include "tutorial/how_to_play/tutorial_panel.h"

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "framework/windows/ui_manager.h"
#include "support/window_test.h"

namespace game {
namespace {

class TutorialPanelTest : public test::WindowTest {
 protected:
  // Returns only after the opening has finished, because touch is off until then and the tests tap
  // right away. The panel belongs to its window, so the reference is good only while that is open.
  TutorialPanel& Open() {
    const auto opening = TutorialPanel::Show();
    Await(opening);
    Node* window = gameUI().FindDescendant("TutorialPanel");
    EXPECT_NE(window, nullptr);
    return window->Require<TutorialPanel>();
  }
  static Node& Part(TutorialPanel& panel, const std::string& name) {
    return *panel.node().FindDescendant(name);
  }
  // Page 0 is the node ani1, page 2 is ani3.
  static Animator& Figure(TutorialPanel& panel, int page) {
    return Part(panel, "ani" + std::to_string(page + 1)).Require<Animator>();
  }
  // The clip must match as well: page 2 counts as playing only with the clip page_3.
  static bool Playing(TutorialPanel& panel, int page) {
    const Animator& figure = Figure(panel, page);
    return figure.playing() && figure.clipName() == "page_" + std::to_string(page + 1);
  }
  // Counts figures playing any clip. A count of 1 together with Playing shows that the right
  // figure plays and that no other does.
  static int PlayingCount(TutorialPanel& panel) {
    int count = 0;
    for (int page = 0; page < panel.pageCount(); ++page) count += Figure(panel, page).playing();
    return count;
  }
  static bool Interactable(TutorialPanel& panel, const std::string& button) {
    return Part(panel, button).Require<Button>().interactable();
  }
};

TEST_F(TutorialPanelTest, OpensOnTheFirstPageWhoseFigureStartsWhenTheStripHasArrived) {
  // Not awaited yet, so that the checks up to Await see the window halfway through its opening.
  const auto opening = TutorialPanel::Show();
  driver.Frames(2);
  Node& window = *gameUI().FindDescendant("TutorialPanel");
  TutorialPanel& panel = window.Require<TutorialPanel>();
  EXPECT_EQ(panel.page(), 0);
  EXPECT_LT(Part(panel, "content").scale.x, 1) << "the body grows in";
  EXPECT_NE(window.FindDescendant("GrayBG"), nullptr);
  EXPECT_FALSE(touchOn()) << "nothing is tapped while it opens";
  EXPECT_FALSE(Figure(panel, 0).playing());
  Await(opening);
  EXPECT_TRUE(touchOn());
  EXPECT_EQ(window.alpha, 1);
  EXPECT_EQ(Part(panel, "content").scale, Vec2(1, 1));
  EXPECT_GE(panel.pageCount(), 3) << "a page for each rule";
  driver.Wait(0.1);
  EXPECT_TRUE(Playing(panel, 0));
  EXPECT_EQ(PlayingCount(panel), 1);
}

TEST_F(TutorialPanelTest, TheArrowsWalkThePagesAndStopAtBothEnds) {
  TutorialPanel& panel = Open();
  Node& strip = Part(panel, "strip");
  const int last = panel.pageCount() - 1;
  struct Step {
    const char* tap;
    int page;
  };
  // With three pages the steps are right to 1, 2 and 2 again, then left to 1, 0 and 0 again. The
  // repeated step at each end is a tap that must change nothing.
  std::vector<Step> steps;
  for (int page = 1; page <= last; ++page) steps.push_back({"rightBtn", page});
  steps.push_back({"rightBtn", last});
  for (int page = last - 1; page >= 0; --page) steps.push_back({"leftBtn", page});
  steps.push_back({"leftBtn", 0});

  for (const Step& step : steps) {
    SCOPED_TRACE(std::string(step.tap) + " to page " + std::to_string(step.page));
    driver.TapAt(Part(panel, step.tap).worldPosition());
    // Outlasts the scroll, which the next test finds complete 0.55 seconds after its page change.
    driver.Wait(0.7);
    EXPECT_EQ(panel.page(), step.page);
    // The strip moves left as the page rises: page 2 rests at minus two spacings. The comparison
    // is exact, so the scroll has to end on the target itself.
    EXPECT_EQ(strip.anchoredPosition, Vec2(-TutorialPanel::kPageSpacing * step.page, 0));
    EXPECT_EQ(Part(panel, "pointer").anchoredPosition,
              Part(panel, "dot" + std::to_string(step.page + 1)).anchoredPosition);
    EXPECT_EQ(Interactable(panel, "leftBtn"), step.page > 0);
    EXPECT_EQ(Interactable(panel, "rightBtn"), step.page < last);
    EXPECT_TRUE(Playing(panel, step.page));
    EXPECT_EQ(PlayingCount(panel), 1);
    // Index 2 is the third page, hence the 3 in the picture's name.
    if (step.page == 2) Snap("how_to_play_page_3");
  }
}

TEST_F(TutorialPanelTest, ASecondPageChangeCancelsTheFirstScrollAndItsFigure) {
  TutorialPanel& panel = Open();
  Node& strip = Part(panel, "strip");
  panel.SetPage(1);
  driver.Wait(0.2);
  // Where the strip stands in the middle of the first scroll. Later pages lie at a smaller x, so a
  // value below this one means that it has moved on.
  const float passing = strip.anchoredPosition.x;
  EXPECT_LT(passing, 0);
  panel.SetPage(2);
  EXPECT_EQ(PlayingCount(panel), 0) << "no figure plays while the strip moves";
  // This is 0.65 seconds after the first change, by when an uncancelled first scroll would have
  // ended and started the figure of page 1.
  driver.Wait(0.45);
  EXPECT_FALSE(Figure(panel, 1).playing()) << "the first scroll never completes";
  EXPECT_LT(strip.anchoredPosition.x, passing) << "the strip went on from where it stood";
  driver.Wait(0.1);
  EXPECT_EQ(strip.anchoredPosition, Vec2(-2 * TutorialPanel::kPageSpacing, 0));
  EXPECT_TRUE(Playing(panel, 2));
  EXPECT_EQ(PlayingCount(panel), 1);
}

// The arrows take every tap: a second page change takes over the first scroll, so quick taps are not lost.
TEST_F(TutorialPanelTest, QuickTapsOnAnArrowMoveAPageEach) {
  TutorialPanel& panel = Open();
  // The first case goes two pages to the right, so with fewer pages it would stop short of page 2.
  ASSERT_GE(panel.pageCount(), 3);
  struct Case {
    const char* tap;
    int taps;
    int page;
  };
  // One panel serves all the cases, each starting where the last one ended: 0 to 2, back to 0, on
  // to 1 and back to 0.
  const Case cases[] = {{"rightBtn", 2, 2}, {"leftBtn", 2, 0}, {"rightBtn", 1, 1}, {"leftBtn", 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.taps) + " taps on " + c.tap);
    for (int i = 0; i < c.taps; ++i) {
      driver.TapAt(Part(panel, c.tap).worldPosition());
      // Much shorter than a scroll, so the second tap lands while the strip is still moving.
      driver.Wait(0.1);
    }
    EXPECT_EQ(panel.page(), c.page);
    driver.Wait(0.7);
    EXPECT_EQ(Part(panel, "strip").anchoredPosition, Vec2(-TutorialPanel::kPageSpacing * c.page, 0));
    EXPECT_TRUE(Playing(panel, c.page));
  }
}

TEST_F(TutorialPanelTest, ASinglePageOffersNeitherArrow) {
  // A window made by hand with one figure and one dot, using the node names that the helpers look
  // up. The figure has autoPlay off, so it plays only if something starts it.
  Node& window = Build(R"(<node inset="0">
    <TutorialPanel cg="." anis="ani1" dots="dot1"/>
    <node name="content" size="520 600">
      <node name="scrollerGroup" inset="0" clip="true">
        <ScrollView horizontal="false" vertical="false" content="strip"/>
        <node name="strip" anchor="left" pivot="left" size="520 600">
          <node name="ani1" size="480 460"><Animator figure="UI/Effect/how_to_play_1" autoPlay="false"/></node>
        </node>
      </node>
      <node name="dot1" anchor="bottom" size="28"/><node name="pointer" anchor="bottom" size="28"/>
      <node name="leftBtn" anchor="bottomLeft" size="88"><Graphic/><Button onClick="OnLeftBtnTap"/></node>
      <node name="rightBtn" anchor="bottomRight" size="88"><Graphic/><Button onClick="OnRightBtnTap"/></node>
    </node>
  </node>)",
                       gameUI());
  Await(UIManager::ShowUI(Ref(window)));
  TutorialPanel& panel = window.Require<TutorialPanel>();
  driver.Wait(0.6);
  EXPECT_EQ(panel.page(), 0);
  EXPECT_FALSE(Interactable(panel, "leftBtn"));
  EXPECT_FALSE(Interactable(panel, "rightBtn"));
  // Called directly because the arrows are not interactable: the handlers must keep the page in
  // range by themselves.
  panel.OnRightBtnTap();
  panel.OnLeftBtnTap();
  EXPECT_EQ(panel.page(), 0);
  EXPECT_TRUE(Playing(panel, 0)) << "a tap that changes nothing leaves the figure playing";
}

TEST_F(TutorialPanelTest, TheCloseButtonTakesItAwayAtOnce) {
  TutorialPanel& panel = Open();
  // The Ref turns empty when the node is destroyed, whereas the panel reference must not be used
  // after the close.
  const Ref<Node> window(panel.node());
  driver.Tap("btnClose");
  // A single frame leaves no time for a closing animation, so adding one would fail this test.
  driver.Frames(1);
  EXPECT_FALSE(window);
}

}  // namespace
}  // namespace game
