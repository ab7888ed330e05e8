/*
 * Checks who controls a tween when holders share it, and what a kill does to coroutines awaiting
 * it.
 */
#include "ui_toolkit/tween/tween_holder.h"

#include "support/engine_test.h"
#include "ui_toolkit/touch/disable_touch.h"
#include "ui_toolkit/tween/tween_ext.h"

namespace game {
namespace {

using TweenHolderTest = test::EngineTest;

TEST_F(TweenHolderTest, CountsATweenUntilItEndsOrAnotherHolderTakesIt) {
  TweenHolder first;
  TweenHolder second;
  const Tween tween = TweenExt::DODummy(root(), 1);
  first.AddTween(tween);
  second.AddTween(tween);
  EXPECT_TRUE(first.IsComplete());
  // The tween has moved to the second holder, so this kill must not reach it.
  first.Kill();

  second.Pause();
  driver.Wait(2);
  EXPECT_FALSE(second.IsComplete());
  second.Play();
  driver.Wait(1);
  EXPECT_TRUE(second.IsComplete() && tween.completed());
}

TEST_F(TweenHolderTest, KillingAnAwaitedTweenReleasesTheTouchBlockAndSkipsTheRest) {
  TweenHolder holder;
  const Tween tween = TweenExt::DODummy(root(), 1);
  holder.AddTween(tween);
  // The tween is a parameter because a coroutine keeps its parameters, whereas captures would die
  // with the temporary lambda.
  const Task<> blocked = [](Tween awaited) -> Task<> {
    const DisableTouch block;
    co_await TweenExt::WaitForCompletionAsync(awaited);
  }(tween);
  const Task<> patient = TweenExt::WaitForCompletionSafeKill(tween);
  driver.Wait(0.5);
  EXPECT_FALSE(engine().input().enabled);

  holder.Kill();
  driver.Frames(2);
  EXPECT_TRUE(engine().input().enabled);
  // The kill destroys the waiting coroutine: its block is released, but it never reaches its end.
  // The patient variant resumes and finishes.
  EXPECT_FALSE(blocked.done());
  EXPECT_TRUE(patient.done());
}

}  // namespace
}  // namespace game
