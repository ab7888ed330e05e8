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

  static ConfTheSpring& spring() { return ConfigMgr::Instance().GetOnlineConf().theSpring; }
  static Node* Panel() { return root().FindDescendant("NewYearPanel"); }
  static std::string Shown(const char* part) {
    return Panel()->FindDescendant(part)->Require<TextEx>().text();
  }
  void OpenFromHome() {
    driver.Tap("新春");
    ASSERT_TRUE(driver.WaitFor([] { return Panel() != nullptr; }, 3));
    driver.Wait(1);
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
  EXPECT_FLOAT_EQ(Panel()->FindDescendant("progressBar")->scale.x,
                  3.f / static_cast<float>(spring().nianMax));
  EXPECT_EQ(Shown("timeLabel"), SpringCountdown(spring().timeLeft));
  EXPECT_EQ(Shown("timeLabel").rfind("活动倒计时：06天23小时", 0), 0u) << Shown("timeLabel");
  EXPECT_EQ(RedDotMgr::Instance().Get(RedDotType::NewYear), 0) << "opening clears the badge";
  EXPECT_NEAR(LocalSetting::Instance().lastNewYearTime(), TimeUtil::ClientTime(), 2);
  Snap("spring_nian");

  // The event's clock goes on without the window.
  Close();
  const int left = spring().timeLeft;
  driver.Wait(5);
  EXPECT_NEAR(spring().timeLeft, left - 5, 1);

  player.nianProgress = spring().nianMax;
  player.fireProgress = 30;
  OpenFromHome();
  EXPECT_EQ(Shown("labelTitle"), "爆竹声声说明");
  EXPECT_EQ(Shown("labelProName"), "收集进度");
  EXPECT_EQ(Shown("progressLabel"), "30/" + std::to_string(spring().fireworksMax));
  Snap("spring_fire");

  driver.Tap("进入关卡");
  WaitForBoard();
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
  EXPECT_EQ(spring().state(), SpringState::End);
  EXPECT_EQ(Shown("progressLabel"), "已完成") << "the layout's own words";
  EXPECT_EQ(Shown("labelTitle"), "活动说明");
  EXPECT_EQ(Shown("timeLabel"), SpringCountdown(spring().timeLeft)) << "the clock still runs";
  Snap("spring_end");
  Close();

  // The event's time runs out.
  TimerManager::Remove(NewYearPanel::kClock);
  spring().timeLeft = 0;
  NewYearPanel::Show();
  ASSERT_TRUE(driver.WaitFor([] { return Panel() != nullptr; }, 3));
  driver.Wait(1);
  EXPECT_EQ(spring().state(), SpringState::Close);
  EXPECT_EQ(Shown("timeLabel"), "活动已结束");
  Snap("spring_close");
  driver.Tap("进入关卡");
  driver.Wait(0.5);
  ASSERT_EQ(Panel(), nullptr);
  EXPECT_TRUE(driver.Sees("活动已结束")) << "the toast";
  driver.Wait(2);
  EXPECT_TRUE(::test::HomeIsUp()) << "no level starts";
}

}  // namespace
}  // namespace game
