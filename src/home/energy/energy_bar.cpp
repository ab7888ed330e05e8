/*
 * Keeps a shown energy count apart from the stored one and lets it catch up. Energy events only
 * queue their deltas; OnUpdate folds the queue into the count, caps it at the stored value and
 * redraws, and with an empty queue it redraws once kRefreshSeconds have passed. A resync drops the
 * queue and takes the stored count directly. The membership button rides on the same refresh,
 * which loads a picture only when the status has changed.
 */
#include "home/energy/energy_bar.h"

#include <algorithm>
#include <numeric>

#include "config/config_mgr.h"
#include "data/player_data.h"
#include "data/red_dot_mgr.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/sprite.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/assets/assets_manager.h"
#include "framework/events/game_global.h"
#include "framework/time/time_util.h"
#include "framework/util/game_util.h"
#include "home/energy/energy_links.h"
#include "platform_bridge/analytics/track_util.h"

namespace game {

REGISTER_COMPONENT(EnergyBar);

namespace {

constexpr double kRefreshSeconds = 1;
constexpr Vec2 kWideBg{255, 56};
constexpr Vec2 kNarrowBg{220, 56};
constexpr float kCountScale = 0.6f;
constexpr float kCountWidth = 38;
constexpr char kMember[] = "Assets/Res/Textures/VIP/btn_main_vip_1.png";
constexpr char kNotMember[] = "Assets/Res/Textures/VIP/btn_main_vip_2.png";

double Now() { return Time::Instance().real(); }

}  // namespace

void EnergyBar::OnCreate() {
  energy = PlayerData::Instance().energy;
  Events().OnEnergyChanged.Add(this, &EnergyBar::OnEnergyChanged);
  Events().OnUserDataChange.Add(this, &EnergyBar::OnResyncFromServer);
  Events().OnResyncFromServer.Add(this, &EnergyBar::OnResyncFromServer);
  Events().OnApplicationFocusSync.Add(this, &EnergyBar::OnAppFocusSyncFromServer);
  InitBtnVIP();
}

void EnergyBar::OnEnergyChanged(int add) { changes.push_back(add); }

void EnergyBar::OnResyncFromServer() {
  // Dropped because the stored count is taken whole: a leftover -5 would pull the display 5 below
  // it on the next frame.
  changes.clear();
  energy = PlayerData::Instance().energy;
  UpdateCntLabel();
  InitBtnVIP();
}

void EnergyBar::OnAppFocusSyncFromServer(bool isSyncing) { isSyncingFromServer = isSyncing; }

void EnergyBar::OnUpdate() {
  // Deltas that arrive meanwhile stay queued and are applied on the first frame after the sync,
  // unless a resync clears them.
  if (isSyncingFromServer) return;
  const double now = Now();
  if (!changes.empty()) {
    const int stored = PlayerData::Instance().energy;
    const bool reread = std::find(changes.begin(), changes.end(), 0) != changes.end();
    // Summed wide: a flood of large rewards must not wrap.
    const int64_t sum = std::accumulate(changes.begin(), changes.end(), int64_t{energy});
    // The stored count is the ceiling. With 10 shown and 15 stored, a delta of 3 gives 13, and a
    // further 4 gives 17, cut to 15.
    energy = static_cast<int>(std::clamp<int64_t>(reread ? stored : sum, 0, std::max(stored, 0)));
    changes.clear();
  } else if (now < nextUpdateTime) {
    return;
  }
  nextUpdateTime = now + kRefreshSeconds;
  RefreshBar();
}

void EnergyBar::RefreshBar() {
  UpdateCntLabel();
  UpdateTimeLabel();
  UpdateVIP();
}

void EnergyBar::InitBtnVIP() {
  const bool open = ConfigMgr::Instance().GetOnlineConf().isVIPOpen();
  GameUtil::SetActiveEx(btnVIP->node(), open);
  imgBg->node().SetSize(open ? kWideBg : kNarrowBg);
  const auto& showed = EnergyLinks::Instance().membershipShowed;
  // The badge is only ever cleared here, never set.
  if (!open || PlayerData::Instance().IsVIP() || (showed && showed()))
    RedDotMgr::Instance().Clear(RedDotType::VIP);
}

void EnergyBar::UpdateCntLabel() {
  const bool infinite = PlayerData::Instance().IsEnergyInfinite();
  GameUtil::SetActiveEx(cntLabel->node(), !infinite);
  GameUtil::SetActiveEx(*imgInfinite, infinite);
  if (infinite) return;
  cntLabel->SetText(std::to_string(energy));
  const float width = cntLabel->PreferredWidth();
  // Shrinks long counts to fit: up to a width of about 63 the scale stays 0.6, while a width of 95
  // gives 38 / 95 = 0.4.
  const float scale = width > 0 ? std::min(kCountScale, kCountWidth / width) : kCountScale;
  cntLabel->node().scale = {scale, scale};
}

void EnergyBar::UpdateTimeLabel() {
  const PlayerData& player = PlayerData::Instance();
  if (energy >= ConfigMgr::Instance().GetOnlineConf().maxE) {
    timeLabel->SetText("已满");
    return;
  }
  const int64_t period = player.GetEnergyRecoverT();
  const int64_t now = TimeUtil::ServerTime();
  int64_t next = player.lastUEnergyT + period;
  // True when the last refill lies ahead of the server's clock. With a period of 300, a refill at
  // 1000 and now at 900, next drops from 1300 to 1200, so the label shows one full period and not
  // 400.
  if (now + period < next) {
    LogInfo("下次回复体力的时间超过了现在的时间，所以重新设置: {} / {}", player.lastUEnergyT, now);
    next = now + period;
  }
  timeLabel->SetText(TimeUtil::FormatTimeString(std::clamp<int64_t>(next - now, 0, period), false));
}

void EnergyBar::UpdateVIP() {
  const bool member = PlayerData::Instance().IsVIP();
  if (member != isVIP_) setIsVIP(member);
}

void EnergyBar::setIsVIP(bool value) {
  if (value == isVIP_) return;
  // Set before the load, because RefreshVIPUI picks the path from it. It starts out false, so a
  // non-member keeps the layout's picture without a load.
  isVIP_ = value;
  RefreshVIPUI();
}

Task<> EnergyBar::RefreshVIPUI() {
  auto picture = co_await AssetsManager::LoadAsync<Sprite>(isVIP_ ? kMember : kNotMember);
  if (picture) btnVIP->sprite = std::move(picture);
}

Task<> EnergyBar::OnPlushBtnClick() {
  TrackUtil::Track("click_page", {{"page", "add_energy"}});
  const auto& show = EnergyLinks::Instance().showLifeMembership;
  if (show) co_await show();
}

void EnergyBar::Describe(Fields& fields) {
  fields.Part("imgBg", imgBg);
  fields.Part("iconImg", iconImg);
  fields.Part("cntLabel", cntLabel);
  fields.Part("imgInfinite", imgInfinite);
  fields.Part("timeLabel", timeLabel);
  fields.Part("btnVIP", btnVIP);
  fields.Action("OnPlushBtnClick", this, &EnergyBar::OnPlushBtnClick);
}

}  // namespace game
