/*
 * Runs clocks and time-outs on virtual frames and collects the order of their callbacks as letters
 * in one string. Clocks are found by id, live until they complete or are removed, and may be saved
 * so that a new engine start revives them. Time spent paused is added on resuming, while the
 * stopwatch properties follow the scaled game time.
 */
#include "framework/time/timer_manager.h"

#include "framework/prefs/prefs_manager.h"
#include "support/engine_test.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::FloatNear;

class TimerManagerTest : public test::EngineTest {
 protected:
  // With a null owner the handler is tied to no object's life.
  Handler<> Note(char letter) {
    return {nullptr, [this, letter] { notes += letter; }};
  }
  // The clock moves between pause and resume, so no frame runs in the span, which may also be
  // negative.
  void StayInBackground(std::chrono::milliseconds span) {
    engine().SetPaused(true);
    clock.SetNow(clock.Now() + span);
    engine().SetPaused(false);
  }

  std::string notes;
};

TEST_F(TimerManagerTest, AClockCountsWholeMillisecondsAndLeavesWhenItEnds) {
  std::vector<float> reports;
  const auto timer = TimerManager::Add("c", 0);
  // The listener gets the share left, not seconds: 1 at first, then about 0.496 when 1008 of 2000
  // ms are counted. The end sends no report.
  timer->OnUpdate.Add({nullptr, [&](float left) { reports.push_back(left); }});
  timer->OnCompleteOnce.Add(Note('o'));
  timer->OnComplete.Add(Note('c'));
  // Adding an id that exists resets that same clock and keeps its listeners.
  EXPECT_EQ(TimerManager::Add("c", 2), timer);

  // A frame counts as 16 whole milliseconds: 60 make 960, 124 make 1984, and the 125th reaches
  // 2000.
  driver.Frames(60);
  EXPECT_EQ(timer->LeftTime(), 2000 - 960);
  driver.Frames(64);
  EXPECT_EQ(notes, "");
  driver.Frames(1);
  EXPECT_EQ(notes, "oc");
  EXPECT_THAT(reports, ElementsAre(1, FloatNear(0.5, 0.01)));
  EXPECT_EQ(TimerManager::Get("c"), nullptr);
}

TEST_F(TimerManagerTest, ARepeatingClockCompletesAfterItsLastRoundOrNever) {
  // Each round ends with 'o', and the last one adds 'c'. Zero repetitions means no last round, so
  // 5.5 s give five 'o' and no 'c'.
  for (const auto& [repetitions, expected] : {std::pair{3, "oooc"}, {0, "ooooo"}}) {
    notes.clear();
    const auto timer = TimerManager::Add("c", 1, 0, repetitions);
    timer->OnCompleteOnce.Add(Note('o'));
    timer->OnComplete.Add(Note('c'));
    driver.Wait(5.5);
    EXPECT_EQ(notes, expected);
  }
}

TEST_F(TimerManagerTest, TimeOutsFireInOrderUnlessClearedOrTheirOwnerDied) {
  auto owner = std::make_unique<Object>();
  EXPECT_EQ(TimerManager::SetTimeOut(Note('a'), 100), 1);
  EXPECT_EQ(TimerManager::SetTimeOut(Note('b'), 100), 2);
  TimerManager::SetTimeOut({owner.get(), Note('c')}, 100);
  // The exception is caught and counted as one failure, and the time-out queued behind it still
  // fires.
  TimerManager::SetTimeOut({nullptr, [] { throw std::runtime_error("a listener's bug"); }}, 100);
  TimerManager::SetTimeOut(Note('d'), 100);
  // Times are in milliseconds, so this one is due on the first frame, ahead of those set earlier
  // for 100.
  TimerManager::SetTimeOut(Note('e'), 0.5);
  EXPECT_EQ(TimerManager::SetTimeOut(Note('f'), 0), -1);
  EXPECT_TRUE(Logged("TimerManager SetTimeOut time is Zero!"));
  TimerManager::ClearTimeOut(2);
  owner.reset();
  driver.Frames(7);
  EXPECT_EQ(notes, "ead");
  EXPECT_EQ(TakeFailures(), 1);
}

TEST_F(TimerManagerTest, AHandlerMayRestartOrRemoveOtherClocks) {
  TimerManager::Add("restarted", 0.1f);
  // All four clocks run out in the same frame. The handler restarts one whose time is already up
  // and removes one whose turn has not come, so the pass over the clocks must survive both changes
  // and still reach the bystander.
  TimerManager::Add("meddler", 0.1f)->OnComplete.Add({nullptr, [] {
                                                        TimerManager::Add("restarted", 5);
                                                        TimerManager::Remove("removed");
                                                      }});
  TimerManager::Add("removed", 0.1f)->OnComplete.Add(Note('r'));
  TimerManager::Add("bystander", 0.1f)->OnComplete.Add(Note('b'));
  driver.Frames(7);
  EXPECT_EQ(notes, "b");
  ASSERT_TRUE(TimerManager::Get("restarted"));
  EXPECT_TRUE(TimerManager::Get("restarted")->IsRunning());
}

TEST_F(TimerManagerTest, ClocksCountTheWholeSecondsSpentInTheBackground) {
  TimerManager::Add("short", 10)->OnComplete.Add(Note('s'));
  // Forty days are 3,456,000,000 ms, more than a signed 32-bit integer holds.
  const auto event = TimerManager::Add("long", 40 * 86400);
  StayInBackground(-1h);
  // The step back of an hour and the 900 ms add nothing. Thirty of forty days are gone, which
  // leaves 240 hours.
  StayInBackground(30 * 24h + 900ms);
  EXPECT_EQ(event->LeftTimeString(), "240:00:00");
  driver.Frames(63);
  EXPECT_EQ(notes, "s");
}

TEST_F(TimerManagerTest, ASavedClockComesBackAfterARestartAndThenForgetsItself) {
  TimerManager::AddSave("onlinePack", 600);
  TimerManager::AddSave("over", 100);
  // 30 February is no date, so the entry is dropped on start, just like the clock that ran out.
  PrefsManager::SetString("ClockEnd_garbled", "2999-02-30 10:00:00");
  clock.Advance(100.4);
  StartEngine();

  for (const std::string id : {"over", "garbled"}) {
    EXPECT_EQ(TimerManager::Get(id), nullptr);
    EXPECT_FALSE(PrefsManager::HasKey("ClockEnd_" + id));
  }
  const auto revived = TimerManager::Get("onlinePack");
  ASSERT_TRUE(revived);
  // 600 less 100.4 leaves 499.6 s, cut to whole seconds.
  EXPECT_EQ(revived->TotalSeconds(), 499);
  EXPECT_TRUE(PrefsManager::HasKey("ClockEnd_onlinePack"));
  // One second is left. The saved key goes only when the clock completes.
  revived->AddPassedSeconds(498);
  driver.Wait(2);
  EXPECT_FALSE(PrefsManager::HasKey("ClockEnd_onlinePack"));
}

TEST_F(TimerManagerTest, TheTimeLeftShowsHoursOnlyWhenThereAreAny) {
  for (const auto& [seconds, text] :
       {std::pair{65.9f, "01:05"}, {3599, "59:59"}, {3600, "01:00:00"}, {10925, "03:02:05"}}) {
    EXPECT_EQ(TimerManager::Add("c", seconds)->LeftTimeString(), text);
  }
  // Thirty seconds are already counted against a length of ten; the text stops at zero.
  EXPECT_EQ(TimerManager::Add("overdue", 10, 30)->LeftTimeString(), "00:00");
}

TEST_F(TimerManagerTest, AStopwatchFollowsTheTimeScale) {
  driver.Wait(1);
  // Before its first update a stopwatch reads 0, however long the game has run.
  EXPECT_EQ(TimerManager::GetIntervalProperty("ad"), 0);
  TimerManager::UpdateIntervalProperty("ad");
  Time::Instance().scale = 0.5;
  // Two real seconds at half scale make one.
  driver.Frames(120);
  EXPECT_NEAR(TimerManager::GetIntervalProperty("ad"), 1, 0.001);
}

}  // namespace
}  // namespace game
