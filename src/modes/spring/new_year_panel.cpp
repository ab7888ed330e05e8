#include "modes/spring/new_year_panel.h"

#include "config/config_mgr.h"
#include "data/local_setting.h"
#include "data/player_data.h"
#include "data/red_dot_mgr.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "framework/events/game_global.h"
#include "framework/time/time_util.h"
#include "framework/time/timer_manager.h"
#include "framework/util/common_utils.h"
#include "framework/windows/ui_manager.h"
#include "modes/spring/spring_progress.h"
#include "platform_bridge/analytics/track_util.h"
#include "ui_toolkit/panels/on_show_ani.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {
namespace {

constexpr int kEndedToast = 2000;

ConfTheSpring& Spring() { return ConfigMgr::Instance().GetOnlineConf().theSpring; }

// The time left as the clock last wrote it. Any other value came from the server, and the newer time wins.
int& ClockWrote() {
  static int wrote = 0;
  return wrote;
}

bool ServerMovedTime() { return Spring().timeLeft != ClockWrote(); }

// The clock goes on after the window has closed, and the event's time left with it.
void KeepTimeLeft(float /*progress*/) {
  const TimerManager::ClockPtr clock = TimerManager::Get(NewYearPanel::kClock);
  if (!clock) return;
  if (ServerMovedTime()) {
    // Count on from the server's time rather than back to the clock's own.
    const int64_t passed = static_cast<int64_t>(clock->TotalSeconds()) * 1000 - clock->LeftTime();
    clock->SetTotalSeconds(static_cast<float>(Spring().timeLeft + passed / 1000.0));
  }
  Spring().timeLeft = ClockWrote() = static_cast<int>(clock->LeftTime() / 1000);
}

// The last tick ends the clock before it updates: the end itself writes the 0 that closes the event.
void OnEventOver() {
  if (ServerMovedTime()) return;
  Spring().timeLeft = ClockWrote() = 0;
  Events().OnUserDataChange.Raise();
}

}  // namespace

REGISTER_COMPONENT(NewYearPanel);

Task<> NewYearPanel::Show() { co_await UIManager::ShowUI(kPath); }

Task<> NewYearPanel::OnShowAsync(std::any) {
  RefreshView();
  LocalSetting::Instance().set_lastNewYearTime(TimeUtil::ClientTime());
  RedDotMgr::Instance().Set(RedDotType::NewYear, 0);
  co_await animation->PlayOnShowAnimation();
}

// In the event's last states the layout's own words stay.
void NewYearPanel::RefreshView() {
  const ConfTheSpring& spring = Spring();
  const PlayerData& player = PlayerData::Instance();
  if (const auto progress =
          SpringProgressOf(spring.state(), spring, player.nianProgress, player.fireProgress)) {
    progressLabel->SetText(TextEx::Format_Try("{0}/{1}", progress->value, progress->max));
    progressBar->scale = {progress->Fraction(), 1};
    const SpringRules rules = SpringRulesOf(progress->nianPhase);
    labelTitle->SetText(rules.title);
    labelContent->SetText(rules.content);
    labelProName->SetText(progress->name);
    imgBanner->sprite = progress->nianPhase ? spriteBannerBoss : spriteBannerFire;
  }
  if (spring.timeLeft <= 0) return;
  ClockWrote() = spring.timeLeft;
  const TimerManager::ClockPtr clock =
      TimerManager::Add(kClock, static_cast<float>(spring.timeLeft), 0, 1, 1000);
  clock->OnUpdate.Remove(&KeepTimeLeft);
  clock->OnUpdate.Add(&KeepTimeLeft);
  clock->OnUpdate.RemoveAll(this);
  clock->OnUpdate.Add(this, [this](float) { ShowLeft(Spring().timeLeft); });
  clock->OnComplete.Remove(&OnEventOver);
  clock->OnComplete.Add(&OnEventOver);
  ShowLeft(spring.timeLeft);
}

void NewYearPanel::ShowLeft(int64_t seconds) { timeLabel->SetText(SpringCountdown(seconds)); }

// The window shrinks away while the level starts.
void NewYearPanel::OnClickEnter() {
  TrackUtil::Track("click_page", {{"page", "year_click"}});
  Hide();
  if (Spring().timeLeft <= 0) {
    CommonUtils::ShowToast("活动已结束", kEndedToast);
  } else {
    Events().StartLevel.Raise();
  }
}

Task<> NewYearPanel::OnCloseClick() { co_await Hide(); }

Task<> NewYearPanel::Hide() {
  co_await animation->PlayOnCloseAnimation();
  node().Destroy();
}

void NewYearPanel::Describe(Fields& fields) {
  fields.Value("spriteBannerBoss", spriteBannerBoss);
  fields.Value("spriteBannerFire", spriteBannerFire);
  fields.Part("imgBanner", imgBanner);
  fields.Part("timeLabel", timeLabel);
  fields.Part("progressLabel", progressLabel);
  fields.Part("progressBar", progressBar);
  fields.Part("labelProName", labelProName);
  fields.Part("labelContent", labelContent);
  fields.Part("labelTitle", labelTitle);
  fields.Sibling("animation", animation);
  fields.Action("OnClickEnter", this, &NewYearPanel::OnClickEnter);
  fields.Action("OnCloseClick", this, &NewYearPanel::OnCloseClick);
}

}  // namespace game
