/*
 * Runs tweens on a simulated clock and reads their effect from a node's position, its alpha or
 * counters in callbacks. The fixture's tests share one node, and a later tween in a test starts
 * from where the earlier one left it, so the order of statements matters. Sequences are checked
 * for timing, looping, callbacks and the ways in which they end early.
 */
#include "engine/animation/tweens.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class TweenTest : public test::EngineTest {
 protected:
  // Waits before it reads, so the seconds of successive calls add up.
  float XAfter(double seconds) {
    driver.Wait(seconds);
    return node.anchoredPosition.x;
  }

  Node& node = root().AddChild();
};

TEST(Ease, FollowsTheStandardCurves) {
  using enum Ease;
  // Sample points with known results, such as out-quad at 0.5: 1 - 0.5 * 0.5 = 0.75.
  const std::tuple<Ease, float, float> cases[] = {
      {Linear, 0.3f, 0.3f},          {OutQuad, 0.5f, 0.75f},       {InOutCubic, 0.25f, 0.0625f},
      {InSine, 0.5f, 0.29289f},      {InExpo, 0.5f, 0.03125f},     {OutCirc, 0.5f, 0.86603f},
      {OutBack, 0.5f, 1.08770f},     {OutBounce, 0.5f, 0.765625f}, {OutElastic, 0.3f, 0.875f},
      {InOutQuint, 0.75f, 0.984375f}};
  for (const auto& [ease, t, expected] : cases)
    EXPECT_NEAR(Eased(ease, t), expected, 1e-4) << static_cast<int>(ease);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsExactly) {
  int completions = 0;
  const Tween tween = MoveXTo(node, 110, 1).SetDelay(0.5f).OnComplete([&] { ++completions; });
  EXPECT_EQ(XAfter(0.4), 0);
  // Moved during the delay, so the tween must start from 10. Half a second into its run out-quad
  // has covered 0.75 of the 100 units, hence 85.
  node.anchoredPosition.x = 10;
  EXPECT_NEAR(XAfter(0.6), 85, 0.01) << "out-quad by default";
  tween.Pause();
  EXPECT_NEAR(XAfter(5), 85, 0.01);
  tween.Play();
  EXPECT_EQ(XAfter(0.5), 110);
  EXPECT_TRUE(tween.completed());
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, LoopsForwardsOrBackAndForth) {
  MoveXTo(node, 100, 1).SetEase(Ease::Linear).SetLoops(2);
  // The second pass starts again from 0 and is a quarter done.
  EXPECT_NEAR(XAfter(1.25), 25, 0.01);
  EXPECT_EQ(XAfter(1), 100);

  MoveXTo(node, 0, 1).SetEase(Ease::Linear).SetLoops(2, Loop::Yoyo);
  // The second pass runs back from 0 towards 100, so the node ends where it started.
  EXPECT_NEAR(XAfter(1.25), 25, 0.01);
  EXPECT_EQ(XAfter(1), 100);

  PunchPosition(node, {40, 0}, 0.5f, 6);
  // Six swings in half a second take a twelfth of a second each, and the first reaches the full 40
  // at its end.
  EXPECT_NEAR(XAfter(5 / 60.0), 140, 0.01);
  EXPECT_EQ(XAfter(1), 100);
}

TEST_F(TweenTest, ASequenceRunsItsStepsInTurnInEveryLoop) {
  std::vector<float> seen;
  // One loop lasts 2 seconds: the move and the joined fade start together, the callback comes at
  // 1, the pause lasts until 1.5 and the move to 50 until 2.
  Sequence(node)
      .Append(MoveXTo(node, 100, 1).SetEase(Ease::Linear))
      .Join(FadeTo(node, 0, 0.5f))
      .AppendCallback([&] { seen.push_back(node.anchoredPosition.x); })
      .AppendInterval(0.5f)
      .Append(MoveXTo(node, 50, 0.5f).SetEase(Ease::Linear))
      .SetLoops(2);
  EXPECT_NEAR(XAfter(0.5), 50, 0.01);
  EXPECT_EQ(node.alpha, 0);
  EXPECT_EQ(XAfter(0.75), 100);
  EXPECT_NEAR(XAfter(0.5), 75, 0.01);
  // A quarter second into the second loop the first move has begun again from 0, not from the 50
  // where the last loop ended.
  EXPECT_NEAR(XAfter(0.5), 25, 0.01);
  EXPECT_EQ(XAfter(5), 50);
  EXPECT_THAT(seen, testing::ElementsAre(100, 100));
}

TEST_F(TweenTest, EndsUnfinishedWithItsTargetAKillOrAFailure) {
  int completions = 0;
  const auto count = [&] { ++completions; };
  Node& doomed = root().AddChild();
  const Tween orphan = MoveXTo(doomed, 100, 1).OnComplete(count);
  // The sequence belongs to the root, but losing the target of a running step ends it as well.
  const Tween sequence = Sequence(root()).Append(FadeTo(doomed, 0, 1)).OnComplete(count);
  const Tween failing =
      Timer(root(), 1).OnUpdate([] { throw std::runtime_error("broken"); }).OnComplete(count);
  // This timer runs to its end, but its listener is bound to the doomed node and must be skipped.
  Timer(root(), 1).OnComplete(&doomed, count);
  MoveXTo(node, 100, 1).SetEase(Ease::Linear).OnComplete(count);
  driver.Wait(0.5);
  doomed.Destroy();
  KillTweens(node);

  // A kill leaves the node where it was, halfway.
  EXPECT_NEAR(XAfter(1), 50, 0.01);
  EXPECT_FALSE(orphan.alive() || sequence.alive() || failing.alive());
  EXPECT_EQ(completions, 0);
  // The throwing update is reported once, since its tween does not run again.
  EXPECT_EQ(TakeFailures(), 1);
}

TEST_F(TweenTest, OnlyUnscaledTweensRunWhileTimeStandsStill) {
  engine().time().scale = 0;
  MoveXTo(node, 100, 1);
  MoveYTo(node, 100, 1).SetUnscaled();
  driver.Wait(1);
  EXPECT_EQ(node.anchoredPosition, (Vec2{0, 100}));
}

TEST_F(TweenTest, ASequenceCallsBackInLoopsThatOneFrameLeapsOver) {
  int ticks = 0;
  // Twenty loops of 5 milliseconds fill a tenth of a second, so a frame of a sixtieth spans more
  // than three of them.
  Sequence(node).AppendInterval(0.005f).AppendCallback([&] { ++ticks; }).SetLoops(20);
  driver.Wait(1);
  EXPECT_EQ(std::exchange(ticks, 0), 20);

  // Complete runs the callbacks of the five loops at once, without a frame in between.
  Sequence(node).AppendCallback([&] { ++ticks; }).AppendInterval(1).SetLoops(5).Complete();
  EXPECT_EQ(ticks, 5);
}

TEST_F(TweenTest, ASequenceOutlivesTheTargetsThatItIsDoneWith) {
  Sequence flight(node);
  for (const float start : {0.f, 0.5f}) {
    Node& coin = node.AddChild();
    // The first coin goes at second 1 while the second still flies until 1.5. A target's death may
    // end a sequence only while its step is unfinished.
    flight.Insert(start, MoveXTo(coin, 100, 1).OnComplete([&coin] { coin.Destroy(); }));
  }
  driver.Wait(2);
  EXPECT_TRUE(flight.completed());
  EXPECT_EQ(node.childCount(), 0);
}

TEST_F(TweenTest, CompletesOnceWhoeverCompletesIt) {
  int completions = 0;
  const Tween hasty = MoveXTo(node, 100, 1).OnComplete([&] { ++completions; });
  // Completes the tween from inside its own update, which must not raise the completion a second
  // time.
  hasty.OnUpdate([&] { hasty.Complete(); });
  EXPECT_EQ(XAfter(0.1), 100);
  EXPECT_EQ(std::exchange(completions, 0), 1);

  const Tween step = MoveXTo(node, 0, 1).OnComplete([&] { ++completions; });
  const Tween sequence = Sequence(node).Append(step).Append(MoveXTo(node, 50, 1));
  // The step is finished by hand before the sequence reaches its end; the sequence must go on
  // without completing it again.
  step.Complete();
  EXPECT_EQ(XAfter(2), 50);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(sequence.completed());
}

TEST_F(TweenTest, LetsGoOfWhatItsCallbacksHoldWhenItEnds) {
  const auto guard = std::make_shared<int>();
  const Tween kept = Timer(node, 1).OnComplete([guard] {});
  const Tween selfish = Timer(node, 9);
  // The callback holds its own tween, a cycle that would keep both alive unless ending the tween
  // drops the callback. It is also dropped while it runs.
  selfish.OnUpdate([selfish, guard] { selfish.Kill(); });
  driver.Wait(1);
  EXPECT_TRUE(kept.completed());
  // Only the local pointer is left, although the handle to the completed tween still exists.
  EXPECT_EQ(guard.use_count(), 1);
}

}  // namespace
}  // namespace engine
