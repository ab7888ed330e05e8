/*
 * Drives a countdown component on a node and writes its callbacks into one string: "now/all" for
 * second updates and "done" for completion. The cases cover real time against scaled time,
 * pausing, stopping, and listeners that change the timer from inside its own callbacks.
 */
#include "framework/time/timer_tool.h"

#include "support/engine_test.h"

namespace game {
namespace {

class TimerToolTest : public test::EngineTest {
 protected:
  TimerToolTest() {
    timer.OnSecondUpdate.Add(&timer, [this](int now, int all) { notes += fmt::format("{}/{} ", now, all); });
    timer.OnTimerComplete.Add(&timer, [this] { notes += "done "; });
  }

  TimerTool& timer = Build("<node><TimerTool/></node>").Require<TimerTool>();
  std::string notes;
};

TEST_F(TimerToolTest, CountsRealSecondsExceptWhilePaused) {
  Time::Instance().scale = 0;
  // A zero length starts nothing: no "0/0" is noted.
  timer.StartTimer(0);
  timer.StartTimer(3);
  driver.Frames(90);
  timer.Pause();
  driver.Wait(5);
  timer.Continue();
  EXPECT_NEAR(timer.GetCurTotalTime(), 1.5, 0.001);

  // The jump is reported as one update, 11/3, without the seconds between; completion follows on a
  // later frame.
  clock.Advance(10);
  driver.Frames(1);
  EXPECT_EQ(notes, "0/3 1/3 11/3 ");
  driver.Wait(2);
  EXPECT_EQ(notes, "0/3 1/3 11/3 done ");
}

TEST_F(TimerToolTest, AStopCompletesOnlyWhenAskedAndCannotBeContinued) {
  timer.StartTimer(1);
  timer.Stop(false);
  // Continuing does not revive a stopped timer, so no "done" follows "0/1".
  timer.Continue();
  driver.Wait(2);
  timer.StartTimer(2);
  timer.Stop(true);
  driver.Wait(3);
  EXPECT_EQ(notes, "0/1 0/2 done ");
}

TEST_F(TimerToolTest, ListenersMayPauseOrRestartIt) {
  timer.OnTimerComplete.Add(&timer, [this] {
    timer.Pause();
    timer.StartTimer(5);
  });
  timer.OnTimerUpdate.Add(&timer, [this](float elapsed, float) {
    if (elapsed > 1.5) timer.Pause();
  });
  // Half a second shows as 0/0, since the texts carry whole seconds. The restart made while
  // completing holds, and the pause past 1.5 s then ends the updates at 1/5.
  timer.StartTimer(0.5);
  driver.Wait(10);
  EXPECT_EQ(notes, "0/0 done 0/5 1/5 ");
}

}  // namespace
}  // namespace game
