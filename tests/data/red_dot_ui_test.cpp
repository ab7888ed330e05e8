/*
 * Tests the widget that lights a badge picture on a button according to the counts in RedDotMgr.
 * Open loads a fixture layout with the buttons shop, menu and plain; the tests then change counts
 * through the manager and read whether each picture is drawn. The widget learns of changes through
 * the manager's Changed event, so its start, hiding and destruction matter as much as the counts
 * themselves.
 */
#include "data/ui/red_dot_ui.h"

#include "data/red_dot_mgr.h"
#include "support/window_test.h"

namespace game {
namespace {

using enum RedDotType;

class RedDotUITest : public test::WindowTest {
 protected:
  // Kept out of the constructor so that a test can set counts before the layout exists. The frame
  // lets the widgets start.
  void Open() {
    Show("Fixtures/RedDots", gameUI());
    driver.Frames();
  }

  static RedDotMgr& badges() { return RedDotMgr::Instance(); }
  static RedDotUI& Widget(const char* button) { return Find(button).Require<RedDotUI>(); }
  // Judges by whether the picture is running. The node has to stay active either way, and each
  // call checks that too.
  static bool Lit(const char* button) {
    const Image& badge = *Widget(button).redDot;
    EXPECT_TRUE(badge.node().activeInHierarchy()) << "only the picture goes dark, never its node";
    return badge.running();
  }
};

TEST_F(RedDotUITest, TheBadgeShowsWhileAnyOfItsKindsCountsAboveNothing) {
  Open();
  EXPECT_FALSE(Lit("shop"));
  struct Step {
    RedDotType kind;
    int count;
    bool lit;
  };
  // The shop button is bound to Shop and VIP. The steps build on each other: with Shop back at 0
  // the VIP count of 2 keeps it lit, Dress has no effect, and a count of -1 does not light it.
  for (const auto& [kind, count, lit] : {Step{Shop, 1, true},
                                         {VIP, 2, true},
                                         {Shop, 0, true},
                                         {VIP, 0, false},
                                         {Dress, 1, false},
                                         {VIP, -1, false},
                                         {Shop, 3, true}}) {
    badges().Set(kind, count);
    EXPECT_EQ(Lit("shop"), lit) << NameOf(kind) << " set to " << count;
  }
  // Shop is still at 3 from the last step, so the picture is taken with both the shop and the menu
  // lit.
  badges().Set(VIP, 1);
  badges().Set(NewJudge, 1);
  // At a phone's size, where the pictures are drawn to be sharp.
  engine().screen().width = 1080;
  engine().screen().height = 1920;
  driver.Frames();
  Snap("red_dots");
  // Takes away the whole shop count; the badge must hold on to the VIP count of 1 and go dark only
  // when that is used up too.
  badges().Use(Shop, 3);
  EXPECT_TRUE(Lit("shop"));
  badges().Use(VIP, 1);
  EXPECT_FALSE(Lit("shop"));
}

TEST_F(RedDotUITest, TheMenuBadgeLightsForAnyModeAndGoesDarkWhenAllAreCleared) {
  Open();
  const RedDotType modes[] = {NewChallenge, NewJudge, PoemGame, IdiomChain};
  for (const RedDotType mode : modes) {
    // No mode count is set on the menu directly; the manager derives it, and the widget has to
    // react to that second change.
    badges().Set(mode, true);
    EXPECT_TRUE(Lit("menu")) << NameOf(mode);
    badges().Set(mode, false);
    EXPECT_FALSE(Lit("menu")) << NameOf(mode);
  }
  // With all four at 1 the menu stands at 4. It must still be lit before each clearing, from 4
  // down to 1, and dark after the last.
  for (const RedDotType mode : modes) badges().Add(mode, 1);
  for (const RedDotType mode : modes) {
    EXPECT_TRUE(Lit("menu"));
    badges().Clear(mode);
  }
  EXPECT_FALSE(Lit("menu"));
}

TEST_F(RedDotUITest, ABadgeOpensWithWhatIsStoredAndOneBoundToNothingNeverShows) {
  // The loop relies on Festival having the highest number among the kinds, and it leaves out the
  // value 0.
  for (int kind = 1; kind <= static_cast<int>(Festival); ++kind)
    badges().Set(static_cast<RedDotType>(kind), 1);
  // The counts were set before the widgets existed, so no event can light them; they have to read
  // the manager when they start.
  Open();
  EXPECT_TRUE(Lit("shop"));
  EXPECT_TRUE(Lit("menu"));
  EXPECT_FALSE(Lit("plain"));
  badges().Set(Shop, 2);
  EXPECT_FALSE(Lit("plain"));
}

TEST_F(RedDotUITest, AButtonThatWasHiddenComesBackUpToDate) {
  Open();
  // The count changes while the button is hidden, so its state has to be right on return, both
  // when it should light and when it should go dark.
  Find("shop").SetActive(false);
  badges().Set(VIP, 1);
  Find("shop").SetActive(true);
  EXPECT_TRUE(Lit("shop"));
  Find("shop").SetActive(false);
  badges().Clear(VIP);
  Find("shop").SetActive(true);
  EXPECT_FALSE(Lit("shop"));
}

TEST_F(RedDotUITest, ABadgeStopsListeningWithItsNode) {
  Open();
  // A widget that is gone leaves its picture as it was.
  Widget("shop").DestroyComponent();
  // And one whose picture is gone carries on without it.
  Widget("menu").redDot->node().Destroy();
  driver.Frames();
  badges().Set(Shop, 1);
  badges().Set(NewJudge, 1);
  // The shop's count is now 1, yet the picture stays dark because the widget that would light it
  // is gone. No failure may have come from the menu's missing picture either.
  EXPECT_FALSE(Find("shop").FindDescendant("redDot")->Require<Image>().running());
  EXPECT_EQ(TakeFailures(), 0);

  Find("RedDots").Destroy();
  driver.Frames();
  // An entry left behind would make the manager call into a destroyed widget at the next change.
  EXPECT_TRUE(badges().Changed.empty());
  badges().Set(VIP, 1);
  EXPECT_EQ(TakeFailures(), 0);
}

TEST_F(RedDotUITest, ALayoutNamesKindsAsTheSaveDoes) {
  Node& node =
      Build(R"(<node><RedDotUI keys="Festival, AddIdiom,Menu"/><node name="redDot"><Image/></node></node>)");
  // Spaces around the commas are ignored and the order of the names is kept.
  EXPECT_THAT(node.Require<RedDotUI>().keys, testing::ElementsAre(Festival, AddIdiom, Menu));
  // An unknown name must fail while the layout is built, and the message has to quote it so that
  // the mistake can be found.
  EXPECT_THAT(
      [] { Build(R"(<node><RedDotUI keys="Shop, Shops"/><node name="redDot"><Image/></node></node>)"); },
      testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("Shops")));
  // The keys are valid here; what is missing is the child node redDot that holds the picture.
  EXPECT_THAT([] { Build(R"(<node><RedDotUI keys="Shop"/></node>)"); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("redDot")));
}

}  // namespace
}  // namespace game
