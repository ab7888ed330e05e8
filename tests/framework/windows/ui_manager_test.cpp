/*
 * Opens windows through UIManager and checks where they are placed, when touch is blocked and how
 * an opening ends. An asynchronous opening blocks touch, loads the layout, places the window over
 * its grey background and awaits OnShowAsync; touch returns when that ends in success, failure or
 * cancellation. SlowWindow stretches the last step to a second, so the state in between can be
 * observed. Awaiting the task gives the window's node or throws.
 */
#include "framework/windows/ui_manager.h"

#include "engine/animation/tweens.h"
#include "engine/layout/layout.h"
#include "engine/scene/component_registry.h"
#include "framework/assets/assets_manager.h"
#include "framework/dialogs/waiting.h"
#include "framework/events/game_global.h"
#include "support/window_test.h"

namespace game {
namespace {

// Takes a second to open, and fails instead when its argument is true.
struct SlowWindow : WindowBaseWithGrayBg {
  Task<> OnShowAsync(std::any args) override {
    co_await FadeTo(node(), 1, 1);
    // Without an argument the window opens; the error comes after the fade, when the window is
    // already on screen.
    if (WindowArgument<bool>(args).value_or(false)) throw std::runtime_error("cannot open");
  }
};
REGISTER_COMPONENT(SlowWindow);

using UIManagerTest = test::WindowTest;

TEST_F(UIManagerTest, BlocksTouchUntilTheWindowHasOpenedOverItsBackground) {
  std::vector<bool> adStates;
  Events().OnFlowAdState.Add(&root(), [&](bool shown) { adStates.push_back(shown); });
  const auto opening = UIManager::ShowUI("Assets/Res/UI/Fixtures/SlowWindow", {}, /*autoPath=*/false);
  EXPECT_FALSE(touchOn());
  // Just short of the one-second fade, so the window is placed but still opening.
  driver.Wait(0.9);
  EXPECT_FALSE(touchOn());

  const Ref<Node> window = Await(opening);
  EXPECT_TRUE(touchOn());
  EXPECT_EQ(window->path(), "UIRoot/gameUI/SlowWindow");
  EXPECT_EQ(window->child(0).name, "GrayBG");
  // The corner of the screen is far from the window's middle, so a hit there shows that the
  // background covers the whole screen.
  EXPECT_EQ(&Input::HitAll({-319, 567}).at(0)->node(), &window->child(0));
  Waiting::ShowWaiting();
  EXPECT_THAT(adStates, testing::ElementsAre(false)) << "the spinner leaves the banner alone";
}

TEST_F(UIManagerTest, AWindowWhoseLayoutIsLoadedIsPlacedInTheFrameItIsAskedFor) {
  // Tells whether the window stands in the tree, which comes before its opening has finished.
  const auto placed = [] { return gameUI().FindDescendant("SlowWindow") != nullptr; };
  const auto first = UIManager::ShowUI("Fixtures/SlowWindow");
  EXPECT_FALSE(placed()) << "its layout is still to be loaded";
  Await(first)->Destroy();
  // Lets the first window leave the tree, or placed() would find it in place of the second. The
  // layout stays loaded.
  driver.Wait(0.1);

  const auto second = UIManager::ShowUI("Fixtures/SlowWindow");
  EXPECT_TRUE(placed());
  Await(second);
  // Even for a layout in memory, a direct load is not done within the call; the quick path is that
  // of ShowUI.
  const auto other = AssetsManager::LoadAsync<Layout>("Assets/Res/UI/Fixtures/SlowWindow.ui");
  EXPECT_FALSE(other.done()) << "other loads still wait for the loader's step";
  EXPECT_TRUE(Await(other));
}

TEST_F(UIManagerTest, AHiddenWindowComesBackOnTopWithItsOneBackground) {
  Ref<SlowWindow> kept;
  const Ref<Node> first = Await(UIManager::ShowUI(kept, "Fixtures/SlowWindow", {}));
  // ShowUI does not fill the reference passed to it; the caller stores the window here so that the
  // next call can reuse it.
  kept = first->Require<SlowWindow>();
  first->SetActive(false);
  // A second window now lies above the hidden one, which gives the return to the top something to
  // prove.
  UIManager::ShowUISync("Fixtures/SlowWindow");
  EXPECT_TRUE(touchOn()) << "a window shown at once opens with touch allowed";

  EXPECT_EQ(Await(UIManager::ShowUI(kept, "Fixtures/SlowWindow", {})), first);
  EXPECT_TRUE(first->activeSelf());
  EXPECT_EQ(first->siblingIndex(), 1);
  // The one child is the background: showing the window again must not add another.
  EXPECT_EQ(first->childCount(), 1);

  // The node is marked for destruction but kept still refers to it, so ShowUI must not take it for
  // a reusable window.
  first->Destroy();
  EXPECT_TRUE(Await(UIManager::ShowUI(kept, "Fixtures/SlowWindow", {}))) << "a doomed one is replaced";
}

TEST_F(UIManagerTest, WhatOpensAtOnceDoesSoWhileItsBundleIsOpeningForAnotherWindow) {
  // Starts an asynchronous load that is still under way when the windows below ask for their
  // layouts at once.
  const auto loading = AssetsManager::LoadAsync<Layout>("Assets/Res/UI/Common/commonConfirm.ui");
  for (const char* path : {"Common/InfoBox", "Common/Waiting"}) EXPECT_TRUE(UIManager::ShowUISync(path));
  EXPECT_TRUE(UIManager::ShowUISync("Fixtures/SlowWindow")->Find("GrayBG"));
  EXPECT_TRUE(Await(loading));
}

TEST_F(UIManagerTest, TouchComesBackHoweverAnOpeningEnds) {
  EXPECT_THROW(Await(UIManager::ShowUI("Fixtures/None")), std::runtime_error);
  EXPECT_TRUE(touchOn());
  EXPECT_THROW(Await(UIManager::ShowUI("Fixtures/SlowWindow", true)), std::runtime_error);
  EXPECT_TRUE(touchOn());
  // The synchronous call reports a missing layout by null and a log line, where the asynchronous
  // one throws.
  EXPECT_EQ(UIManager::ShowUISync("Fixtures/None"), nullptr);
  EXPECT_TRUE(Logged("ShowUISync path error:Assets/Res/UI/Fixtures/None.ui"));
  EXPECT_TRUE(touchOn());

  // Two ways to cut an opening short: stopping the fade that the window awaits, and destroying the
  // window itself.
  const std::function<void(Node&)> interruptions[] = {[](Node& ui) { KillTweens(ui); }, &Node::Destroy};
  for (const auto& interrupt : interruptions) {
    const auto opening = UIManager::ShowUI("Fixtures/SlowWindow");
    driver.Wait(0.5);
    // The newest window is the last child, as windows left by earlier rounds may still stand
    // before it.
    interrupt(gameUI().child(gameUI().childCount() - 1));
    driver.Frames();
    EXPECT_TRUE(touchOn());
    // Cancelled, so neither pending nor done. A plain return would have passed for a window that
    // had opened.
    EXPECT_FALSE(opening.pending() || opening.done());
  }
}

TEST_F(UIManagerTest, TouchScopesAreNotCounted) {
  const DisableTouch outer;
  // Ending the inner scope allows touch although outer still lives: touch is a switch, not a
  // count, so nested scopes do not protect each other.
  UIRoot::DisableTouch().Dispose();
  EXPECT_TRUE(touchOn());
}

}  // namespace
}  // namespace game
