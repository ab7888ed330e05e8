/*
 * Exercises the hand that a tutorial puts on a named control, and the blocker and raised sorting
 * that go with it. A test registers nodes with the manager through onUIState, asks the pointer for
 * one by name, and then reads the scene for the result. Asking and registering may come in either
 * order: a name not yet registered is awaited. The manager and the pointer are reached through
 * Instance(), so tests that point repeatedly end one pointing before the next, or check that the
 * new one does so. The last test works on the hand layout alone and compares HandOver with the
 * test support's Covers.
 */
#include "tutorial/pointer/tutorial_pointer.h"

#include <algorithm>
#include <vector>

#include "engine/layout/layout.h"
#include "engine/render/placement.h"
#include "engine/scene/scene.h"
#include "framework/assets/assets_manager.h"
#include "support/pointing_hand.h"
#include "tutorial/pointer/pointing_hand.h"
#include "tutorial/tutorial_fixture.h"

namespace game::test {
namespace {

class TutorialPointerTest : public TutorialTest {
 protected:
  Node& go = AddButton("go", 0);
  Node& other = AddButton("other", 200);
  // Runs of the pointer's tap action, kept apart from taps, which the buttons' own click listeners
  // write; a test can thus see one happen without the other.
  int actions = 0;

  void PointAtGo(float modal) {
    pointer().pointTargetByName("go", Handler<>(&root(), [this] { ++actions; }), modal, 1, true);
  }
  // Counts through the whole subtree, where HandOn stops at the first hand found, so a second hand
  // put on by mistake would show. Doomed nodes are left out because a destroyed hand can stay in
  // the tree for a while.
  static long Hands(const Node& node) {
    return std::ranges::count_if(node.Subtree(),
                                 [](const Node* each) { return each->name == "Hand" && !each->doomed(); });
  }
};

TEST_F(TutorialPointerTest, PointsRaisesAndReportsTheTapThenLeavesTheControlAsItWas) {
  const std::optional<Sorting> own = Sorting{.layer = SortingLayer::Default, .order = 3};
  const struct {
    bool registeredFirst;
    float modal;
    std::optional<Sorting> sorting;
  } cases[] = {
      {true, 0.5f, std::nullopt},
      {false, 0.5f, std::nullopt},
      {true, 0, own},
      {false, -1, std::nullopt},
      {true, -1, own},
  };
  // Kept across the cases, so the three with a modal of 0 or more must each get a higher order
  // than the one before, the first of them more than 0.
  int lastOrder = 0;
  for (const auto& [registeredFirst, modal, sorting] : cases) {
    SCOPED_TRACE(::testing::Message() << "modal " << modal << (registeredFirst ? ", registered first" : ""));
    go.sorting = sorting;
    actions = 0;
    taps.clear();
    // Drops the registration the previous case left behind; otherwise a case that registers late
    // would find the control at once and never await it.
    manager().onUIState(go, false);
    if (registeredFirst) manager().onUIState(go, true);
    PointAtGo(modal);
    if (!registeredFirst) {
      EXPECT_FALSE(pointer().isRunning());
      EXPECT_EQ(blocker(), nullptr) << "no blocker while the control is awaited";
      manager().onUIState(go, true);
    }
    ASSERT_TRUE(pointer().isRunning());
    ASSERT_NE(HandOn(go), nullptr);
    // Zero belongs on this side: a modal of 0 still gives a blocker, with alpha 0, and still
    // raises the control. A negative modal gives neither.
    if (modal >= 0) {
      ASSERT_NE(blocker(), nullptr);
      EXPECT_FLOAT_EQ(blockerAlpha(), modal);
      ASSERT_TRUE(go.sorting);
      EXPECT_EQ(go.sorting->layer, SortingLayer::Guide);
      EXPECT_GT(go.sorting->order, lastOrder) << "a later pointing is raised higher";
      lastOrder = go.sorting->order;
      Tap(other);
      EXPECT_EQ(taps, "") << "the blocker catches a tap beside the control";
    } else {
      EXPECT_EQ(blocker(), nullptr);
      EXPECT_EQ(go.sorting, sorting);
    }
    manager().onUIState(go, true);
    EXPECT_EQ(Hands(go), 1) << "registering again changes nothing";

    Tap(go);
    EXPECT_EQ(taps, "go ");
    EXPECT_EQ(actions, 1);
    EXPECT_FALSE(pointer().isRunning());
    EXPECT_EQ(HandOn(go), nullptr);
    EXPECT_EQ(blocker(), nullptr);
    // The control gets back exactly what it had, be it no sorting at all or its own Default layer
    // with order 3.
    EXPECT_EQ(go.sorting, sorting);
    Tap(go);
    EXPECT_EQ(actions, 1) << "a second tap is the control's alone";
    driver.Frames();
    // HandOn also gives null for a hand that is doomed or hidden; by now no such node may be left
    // in the tree.
    EXPECT_EQ(go.Find("Hand"), nullptr);
  }
}

// Without a blocker the hand belongs to its control's screen: a window opened over it covers it. With one,
// the control and its hand are above everything.
TEST_F(TutorialPointerTest, AWindowOpenedOverAnUnblockedPointingCoversItsHand) {
  manager().onUIState(go, true);
  for (const float modal : {-1.f, 0.f}) {
    SCOPED_TRACE(::testing::Message() << "modal " << modal);
    PointAtGo(modal);
    Node& window = Build(R"(<node name="window" inset="0"><Image color="#FFFFFFFF"/></node>)", gameUI());
    driver.Frames();
    std::vector<engine::Placement> drawn;
    engine::PlaceGraphics(engine::Scene::Instance().root(), drawn);
    // Gives the node's index in the drawn list, or the list's size when nothing of it was placed.
    // That is why the hand's index is checked against the size before two indices are compared.
    const auto at = [&](const Node& node) {
      return std::ranges::find_if(drawn,
                                  [&](const engine::Placement& p) { return &p.graphic->node() == &node; }) -
             drawn.begin();
    };
    const Node* hand = ::test::PointingHand(&go);
    ASSERT_NE(hand, nullptr);
    const auto handAt = at(*hand);
    ASSERT_LT(handAt, static_cast<std::ptrdiff_t>(drawn.size()));
    // A higher index is drawn later and so on top. With modal -1 the hand comes before the window;
    // with modal 0 the raised control takes its hand past it.
    EXPECT_EQ(handAt < at(window), modal < 0) << "the window is drawn over the hand";
    window.Destroy();
    pointer().hide();
    driver.Frames();
  }
}

TEST_F(TutorialPointerTest, ANewPointingFirstEndsTheOneUnderWay) {
  manager().onUIState(go, true);
  manager().onUIState(other, true);
  PointAtGo(0.3f);
  // Passes no tap action, so a later rise in actions could come only from the pointing at go that
  // this call replaces.
  pointer().pointTargetByName("other", std::nullopt, 0.6f, 1, true);
  EXPECT_EQ(HandOn(go), nullptr);
  EXPECT_EQ(go.sorting, std::nullopt);
  ASSERT_NE(HandOn(other), nullptr);
  EXPECT_FLOAT_EQ(blockerAlpha(), 0.6f);
  Tap(go);
  EXPECT_EQ(actions, 0) << "the old tap action is gone";
  EXPECT_EQ(taps, "");
  Tap(other);
  EXPECT_EQ(taps, "other ");
  EXPECT_EQ(blocker(), nullptr);
}

// Whatever takes the control away, the screen is free again and no tap action runs.
TEST_F(TutorialPointerTest, AControlThatGoesTakesTheBlockerWithIt) {
  const std::function<void(Node&)> ways[] = {
      [](Node& node) { node.SetActive(false); },
      [](Node& node) { node.parent()->SetActive(false); },
      [](Node& node) { node.Destroy(); },
  };
  for (size_t way = 0; way < std::size(ways); ++way) {
    SCOPED_TRACE(way);
    // Every pass gets a screen of its own, so that hiding the control's parent leaves gameUI and
    // the other button in view for the tap below.
    Node& screen = gameUI().AddChild("screen");
    Node& control = Build(R"(<node name="go" size="100"><Image/><Button/></node>)", screen);
    manager().onUIState(control, true);
    PointAtGo(0);
    ASSERT_NE(blocker(), nullptr);
    ways[way](control);
    driver.Frames();
    EXPECT_EQ(blocker(), nullptr);
    EXPECT_FALSE(pointer().isRunning());
    Tap(other);
    EXPECT_EQ(std::exchange(taps, ""), "other ");
    EXPECT_EQ(actions, 0);
    screen.Destroy();
    driver.Frames();
  }
}

TEST_F(TutorialPointerTest, ADestroyedControlIsAwaitedAgainAndAHiddenOneBlocksNothing) {
  Node& old = Build(R"(<node name="tab" size="100"><Image/><Button/></node>)", gameUI());
  manager().onUIState(old, true);
  old.Destroy();
  // Asked before any frame has run: a doomed node must already be refused, or a pointing could
  // settle on a control about to vanish.
  EXPECT_EQ(manager().getUI("tab"), nullptr) << "going counts as gone";
  driver.Frames();
  EXPECT_EQ(manager().getUI("tab"), nullptr);
  pointer().pointTargetByName("tab", std::nullopt, 0.5f, 1, true);
  EXPECT_FALSE(pointer().isRunning());

  Node& tab = Build(R"(<node name="tab" size="100" active="false"><Image/><Button/></node>)", gameUI());
  manager().onUIState(tab, true);
  // Registering ends the wait even for an inactive control, but hand and blocker hold back until
  // it is shown. Activating it is then enough, with no second registration.
  EXPECT_TRUE(pointer().isRunning());
  EXPECT_EQ(blocker(), nullptr) << "a control out of view leaves the screen free";
  Tap(other);
  EXPECT_EQ(std::exchange(taps, ""), "other ");
  tab.SetActive(true);
  ASSERT_NE(HandOn(tab), nullptr);
  EXPECT_NE(blocker(), nullptr);
}

TEST_F(TutorialPointerTest, AControlThatHidesItselfOnItsTapStillReportsIt) {
  // The control goes out of view in the middle of its own click. Hiding without a tap ends a
  // pointing silently, so the pointer has to tell this case apart and still run the action.
  go.Require<Button>().onClick.Add(&go, [this] { go.SetActive(false); });
  manager().onUIState(go, true);
  PointAtGo(0.5f);
  Tap(go);
  EXPECT_EQ(actions, 1);
  EXPECT_EQ(taps, "go ");
  EXPECT_EQ(blocker(), nullptr);
}

TEST_F(TutorialPointerTest, ADragAcrossTheControlIsNoTap) {
  manager().onUIState(go, true);
  PointAtGo(0.5f);
  const Vec2 centre = go.worldBounds().center();
  driver.Drag(centre - Vec2{30, 0}, centre + Vec2{30, 0});
  driver.Frames();
  EXPECT_EQ(actions, 0);
  EXPECT_TRUE(pointer().isRunning());
}

// What the hand lies over is what a player sees it cover, its picture turned as the hand is, and not its
// upright box, which on a hand turned aslant takes in cells well beside it.
TEST_F(TutorialPointerTest, TheHandLiesOverWhatItsTurnedPictureCovers) {
  const LayoutPtr layout = AssetsManager::Load<Layout>(std::string("Assets/Res/UI/") + kHandLayout + ".ui");
  ASSERT_TRUE(layout);
  Node& hand = layout->Instantiate(gameUI());
  // Counts the cells where the upright box and the turned picture disagree. Were there none, a
  // HandOver that merely tested the box would pass as well, hence the check at the end.
  int besideAslant = 0;
  for (const Vec2 from : {Vec2{0, 80}, Vec2{60, -60}, Vec2{-31, 74}, Vec2{80, 0}}) {
    for (const bool mirrored : {false, true}) {
      PointHand(hand, {0, 0}, from);
      if (mirrored) hand.scale.x = -hand.scale.x;
      // Column and row run from -14 to 14 in steps of 20, giving 29 by 29 cell centres from -280
      // to 280, for four directions, plain and mirrored.
      for (int column = -14; column <= 14; ++column) {
        for (int row = -14; row <= 14; ++row) {
          const float x = static_cast<float>(column) * 20;
          const float y = static_cast<float>(row) * 20;
          const Rect cell = Rect::Around({x, y}, {36, 36});
          const bool over = HandOver(hand, cell);
          EXPECT_EQ(over, ::test::Covers(hand, cell))
              << "from " << from.x << "," << from.y << (mirrored ? " mirrored" : "") << " at " << x << ","
              << y;
          if (!over && !HandBounds(hand).Intersection(cell).empty()) ++besideAslant;
        }
      }
    }
  }
  EXPECT_GT(besideAslant, 0) << "no cell lay in the upright box but beside the picture";
}

}  // namespace
}  // namespace game::test
