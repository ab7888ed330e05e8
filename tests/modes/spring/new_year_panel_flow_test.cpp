/*
 * Drives the Spring event's panel inside a running game. The fixture starts a game at a fixed
 * level with the event on; each test then writes progress and remaining time straight into the
 * shared player data and online config, opens the panel and reads its labels. The panel's clock
 * and the config outlive a window, so the order in which a test sets a value, opens, waits and
 * closes decides what it sees. Covered are both phases, the state after them, the time running out
 * and a config sync in the middle of the countdown.
 */
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

#include "config/config_mgr.h"
#include "data/local_setting.h"
#include "data/player_data.h"
#include "data/red_dot_mgr.h"
#include "framework/time/time_util.h"
#include "framework/time/timer_manager.h"
#include "home/start_from_home.h"
#include "modes/special/boss/boss_level_performance.h"
#include "modes/special/special_flow.h"
#include "modes/spring/new_year_panel.h"
#include "modes/spring/spring_progress.h"
#include "puzzle/board/cells/tile_actor.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {
namespace {

constexpr int kLevel = 60;

class NewYearPanelFlow : public test::SpecialFlow {
 protected:
  NewYearPanelFlow() { StartGame(kLevel, RunningEvent::Spring); }

  // Returned by reference, so that a test's write to timeLeft reaches the live config that the
  // panel and its clock use.
  static ConfTheSpring& spring() { return ConfigMgr::Instance().GetOnlineConf().theSpring; }
  // Looked up afresh on each call, because closing removes the panel; null means that none is
  // open.
  static Node* Panel() { return root().FindDescendant("NewYearPanel"); }
  // Goes through Panel() and the part without a null check, so a test must have waited for the
  // panel first.
  static std::string Shown(const char* part) {
    return Panel()->FindDescendant(part)->Require<TextEx>().text();
  }
  // A failed ASSERT in this helper returns from the helper alone, as gtest's fatal assertions do;
  // the calling test goes on.
  void OpenFromHome() {
    driver.Tap("新春");
    ASSERT_TRUE(driver.WaitFor([] { return Panel() != nullptr; }, 3));
    driver.Wait(1);
  }
  // The "page" of every "click_page" so far.
  std::vector<std::string> ClickPages() const {
    // The log holds one JSON object a line. A line without an "event" reads as "" and is skipped
    // instead of throwing.
    std::ifstream in(dataFolder.path() / "analytics_events.jsonl");
    std::vector<std::string> pages;
    for (std::string line; std::getline(in, line);) {
      const auto entry = nlohmann::json::parse(line);
      if (entry.value("event", "") == "click_page") pages.push_back(entry["properties"].value("page", ""));
    }
    return pages;
  }
  // Entering once the event is over only says so.
  void EnterAfterTheEnd() {
    driver.Tap("进入关卡");
    driver.Wait(0.5);
    ASSERT_EQ(Panel(), nullptr);
    EXPECT_TRUE(driver.Sees("活动已结束")) << "the toast";
    // Two more seconds give a level the time to start, without which home still being up would
    // prove little.
    driver.Wait(2);
    EXPECT_TRUE(::test::HomeIsUp()) << "no level starts";
  }
  void Close() {
    driver.TapAt(Panel()->FindDescendant("btnClose")->worldPosition());
    ASSERT_TRUE(driver.WaitFor([] { return Panel() == nullptr; }, 3));
  }
};

TEST_F(NewYearPanelFlow, ShowsEachPhaseCountsDownAfterClosingAndLeadsIntoTheBeastsLevel) {
  PlayerData& player = PlayerData::Instance();
  ASSERT_TRUE(driver.WaitFor(::test::HomeIsUp, 30));
  ::test::CloseBoard(driver);
  EXPECT_EQ(RedDotMgr::Instance().Get(RedDotType::NewYear), 1) << "the event's badge is lit on a new day";
  player.nianProgress = 3;
  OpenFromHome();
  EXPECT_EQ(Shown("labelTitle"), "年兽来袭说明");
  EXPECT_EQ(Shown("labelProName"), "驱赶进度");
  EXPECT_EQ(Shown("progressLabel"), "3/" + std::to_string(spring().nianMax));
  // The bar is filled through its horizontal scale, so 3 drives show as 3 divided by the phase's
  // maximum.
  EXPECT_FLOAT_EQ(Panel()->FindDescendant("progressBar")->scale.x,
                  3.f / static_cast<float>(spring().nianMax));
  EXPECT_EQ(Shown("timeLabel"), SpringCountdown(spring().timeLeft));
  // rfind from position 0 is a starts-with test. The text must begin with 6 days and 23 hours,
  // which holds for a timeLeft from 601200 up to 604799 seconds; the minutes are left open.
  EXPECT_EQ(Shown("timeLabel").rfind("活动倒计时：06天23小时", 0), 0u) << Shown("timeLabel");
  EXPECT_EQ(RedDotMgr::Instance().Get(RedDotType::NewYear), 0) << "opening clears the badge";
  // The 2 seconds allowed cover the second that OpenFromHome waits after the panel has appeared.
  EXPECT_NEAR(LocalSetting::Instance().lastNewYearTime(), TimeUtil::ClientTime(), 2);
  Snap("spring_nian");

  // The event's clock goes on without the window.
  Close();
  // Read once the panel is gone, so that the 5 seconds counted below pass wholly without a window.
  const int left = spring().timeLeft;
  driver.Wait(5);
  EXPECT_NEAR(spring().timeLeft, left - 5, 1);

  // A full first phase moves the event on to the second, where the panel counts fireProgress
  // instead of nianProgress.
  player.nianProgress = spring().nianMax;
  player.fireProgress = 30;
  OpenFromHome();
  EXPECT_EQ(Shown("labelTitle"), "爆竹声声说明");
  EXPECT_EQ(Shown("labelProName"), "收集进度");
  EXPECT_EQ(Shown("progressLabel"), "30/" + std::to_string(spring().fireworksMax));
  Snap("spring_fire");

  driver.Tap("进入关卡");
  WaitForBoard();
  // The cast gives null for any other performer, so this tells the boss level from an ordinary
  // one.
  EXPECT_TRUE(dynamic_cast<BossLevelPerformance*>(performer())) << "the beast waits in the level";
}

TEST_F(NewYearPanelFlow, AfterBothPhasesItSaysSoAndOnceTheTimeIsUpItOnlySaysTheEventIsOver) {
  PlayerData& player = PlayerData::Instance();
  ASSERT_TRUE(driver.WaitFor(::test::HomeIsUp, 30));
  ::test::CloseBoard(driver);
  player.nianProgress = spring().nianMax;
  player.fireProgress = spring().fireworksMax;
  NewYearPanel::Show();
  ASSERT_TRUE(driver.WaitFor([] { return Panel() != nullptr; }, 3));
  driver.Wait(1);
  // With both goals met the state still depends on the time: End while some is left, Close once it
  // is 0, as the second half of this test shows.
  EXPECT_EQ(spring().state(), SpringState::End);
  EXPECT_EQ(Shown("labelTitle"), "活动说明") << "the layout's own words";
  EXPECT_EQ(Shown("timeLabel"), SpringCountdown(spring().timeLeft)) << "the clock still runs";
  Snap("spring_end");
  Close();

  // The event's time runs out.
  TimerManager::Remove(NewYearPanel::kClock);
  // The running clock was removed just before, so no tick of it can write over this zero before
  // the new panel reads it.
  spring().timeLeft = 0;
  NewYearPanel::Show();
  ASSERT_TRUE(driver.WaitFor([] { return Panel() != nullptr; }, 3));
  driver.Wait(1);
  EXPECT_EQ(spring().state(), SpringState::Close);
  EXPECT_EQ(Shown("timeLabel"), "活动已结束");
  EXPECT_EQ(Shown("progressLabel"), "") << "the phases were won, but the layout may not say so";
  EXPECT_EQ(Panel()->FindDescendant("progressBar")->scale.x, 0);
  Snap("spring_close");
  EnterAfterTheEnd();
}

// The layout's words stand both after the last phase was won and after the time ran out on an unfinished one.
TEST_F(NewYearPanelFlow, ItsOwnWordsClaimNoProgressThatWasNotMade) {
  ASSERT_TRUE(driver.WaitFor(::test::HomeIsUp, 30));
  ::test::CloseBoard(driver);
  PlayerData::Instance().nianProgress = 3;
  // The time ends with the first phase at 3, so the state is Close although no goal was met.
  spring().timeLeft = 0;
  NewYearPanel::Show();
  ASSERT_TRUE(driver.WaitFor([] { return Panel() != nullptr; }, 3));
  driver.Wait(1);
  ASSERT_EQ(spring().state(), SpringState::Close);
  // The four words claim success: "completed", "all collected", "driven off" and "delivered". None
  // of them may stand in any of the three texts.
  for (const char* part : {"progressLabel", "labelProName", "labelContent"}) {
    for (const char* claim : {"已完成", "集齐", "赶跑", "送到"})
      EXPECT_EQ(Shown(part).find(claim), std::string::npos) << part << ": " << Shown(part);
  }
  EXPECT_EQ(Panel()->FindDescendant("progressBar")->scale.x, 0) << "no full bar for 3 drives";
  Snap("spring_close_unfinished");
}

// The clock's last tick ends it before its update: the end itself must close the event.
TEST_F(NewYearPanelFlow, TheCountdownRunningOutClosesTheEventUnlessTheServerSentANewerTimeFirst) {
  ASSERT_TRUE(driver.WaitFor(::test::HomeIsUp, 30));
  ::test::CloseBoard(driver);
  // Kept from the start, because the same button is looked at again after the event has closed,
  // when it must be inactive.
  Node* springBtn = root().FindDescendant("springBtn");
  ASSERT_NE(springBtn, nullptr);
  ASSERT_TRUE(springBtn->activeSelf());

  // A config pull moves the end while the clock runs; the clock counts on from there.
  spring().timeLeft = 3;
  OpenFromHome();
  ASSERT_TRUE(ConfigMgr::Instance().GetOnlineConf().Sync(
      nlohmann::json::parse(R"({"theSpring":{"timeLeft":3600}})")));
  ASSERT_EQ(spring().timeLeft, 3600);
  // Five seconds outlast the 3 that the clock was opened with, so its first end has passed.
  // Counted on from 3600, about 3595 are left, within the 2 allowed around 3596.
  driver.Wait(5);
  EXPECT_NEAR(spring().timeLeft, 3596, 2) << "the newer time wins";
  EXPECT_NE(spring().state(), SpringState::Close);
  EXPECT_EQ(Shown("timeLabel"), SpringCountdown(spring().timeLeft));

  // A pull that cuts it short ends the event with the clock.
  ASSERT_TRUE(
      ConfigMgr::Instance().GetOnlineConf().Sync(nlohmann::json::parse(R"({"theSpring":{"timeLeft":3}})")));
  // Twice the 3 seconds just synced, which leaves room for the last tick and for the closing that
  // follows it.
  driver.Wait(6);
  EXPECT_EQ(spring().timeLeft, 0);
  EXPECT_EQ(spring().state(), SpringState::Close);
  EXPECT_EQ(Shown("timeLabel"), SpringCountdown(0));
  EnterAfterTheEnd();
  EXPECT_FALSE(springBtn->activeSelf()) << "home drops the event";
  // The home button was tapped once. Neither the syncs, the end of the countdown nor the tap on
  // entering may log another such click.
  EXPECT_EQ(std::ranges::count(ClickPages(), "year_click"), 1);

  // Time given again, the window's fresh clock ends it once more.
  spring().timeLeft = 3;
  NewYearPanel::Show();
  ASSERT_TRUE(driver.WaitFor([] { return Panel() != nullptr; }, 3));
  driver.Wait(6);
  EXPECT_EQ(spring().timeLeft, 0);
}

}  // namespace
}  // namespace game
