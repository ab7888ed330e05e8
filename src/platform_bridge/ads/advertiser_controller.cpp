/*
 * Decides what a player meets after finishing a level. Game events drive it: a finished level is
 * counted, then the energy box, the hint box and the full-screen ad notice are tried in that
 * order, and the first to appear ends the search. Unlocking a level takes a separate path straight
 * to an ad. The counters live in the component, while the box days are read from the preferences.
 */
#include "platform_bridge/ads/advertiser_controller.h"

#include <nlohmann/json.hpp>

#include "config/config_mgr.h"
#include "data/init_mark.h"
#include "data/player_data.h"
#include "engine/engine.h"
#include "engine/scene/fields.h"
#include "framework/events/game_global.h"
#include "framework/time/time_util.h"
#include "platform_bridge/ads/ad_links.h"
#include "platform_bridge/ads/full_video_tip_panel.h"
#include "platform_bridge/ads/video_manager.h"
#include "platform_bridge/ads/video_state.h"
#include "platform_bridge/ads/video_type.h"

namespace game {
namespace {

const OnlineConf& Conf() { return ConfigMgr::Instance().GetOnlineConf(); }

// A server time kept as decimal text; absent or unreadable reads as 0, long ago.
int64_t StoredTime(const char* key) {
  const std::string text = Engine::Instance().preferences().GetString(key, "0");
  try {
    // Reads leading digits and ignores what follows, so "12abc" gives 12; text without a number,
    // or one too large for the type, throws and ends as 0.
    return std::stoll(text);
  } catch (const std::exception&) {
    return 0;
  }
}

void StoreNow(const char* key) {
  Engine::Instance().preferences().SetString(key, std::to_string(TimeUtil::ServerTime()));
}

// A key never written reads as 0, which is not today, so a first box is not held back.
bool OfferedToday(const char* key) { return TimeUtil::IsSameDay(StoredTime(key), TimeUtil::ServerTime()); }

BoxOffer Offer(ItemType item, int count, const char* videoType) {
  const auto& names = ItemConst::ItemName();
  const auto name = names.find(item);
  // With count 2 and the name "N" the subtitle is "Nx2"; an item without a name still gets "x2".
  return {.item = item,
          .count = count,
          .videoType = videoType,
          .viceTitleText = (name == names.end() ? "" : name->second) + "x" + std::to_string(count)};
}

Task<> ShowBox(BoxOffer offer) {
  if (const auto& show = AdLinks::Instance().showBox) co_await show(std::move(offer));
}

}  // namespace

REGISTER_COMPONENT(AdvertiserController);

void AdvertiserController::OnCreate() {
  // The lambda drops the returned task, so whoever raises the event does not wait for a box to be
  // closed.
  Events().OnFinishOneLevel.Add(this, [this] { OnFinishOnelevel(); });
  Events().OnUnlockOneLevel.Add(this, &AdvertiserController::OnUnlockOneLevel);
  Events().OnTipAdvertisementShowed.Add(this, &AdvertiserController::OnAdTipShowed);
}

void AdvertiserController::OnDestroy() {
  Events().OnFinishOneLevel.RemoveAll(this);
  Events().OnUnlockOneLevel.RemoveAll(this);
  Events().OnTipAdvertisementShowed.RemoveAll(this);
}

Task<> AdvertiserController::OnFinishOnelevel() {
  // Counted before the network check, so levels finished offline still bring the hint box nearer,
  // though not the ad.
  ++levelPass;
  if (!InitMark::Instance().hasNetwork) co_return;
  // Comes before the boxes, so a level that ends in a box still counts. If that level fills the
  // count, the notice follows the next level that gets past the boxes.
  CountFullAd();
  if (co_await TryEnergyBox()) co_return;
  if (co_await TryTipBox()) co_return;
  TryFullAd();
}

void AdvertiserController::CountFullAd() {
  const PlayerData& player = PlayerData::Instance();
  // The level must be above interstitialLevel, not equal to it.
  if (player.energy >= 1 && player.level > Conf().interstitialLevel && !player.IsVIP() &&
      !player.IsEnergyInfinite()) {
    ++FullStep;
  }
}

// Until the reward screens can show a box, none is offered, so the day's box and the level's offer stay.
static bool CanShowBox() { return static_cast<bool>(AdLinks::Instance().showBox); }

Task<bool> AdvertiserController::TryEnergyBox() {
  if (!CanShowBox() || !Conf().IsEnergyBoxOpen() || PlayerData::Instance().energy != 1 ||
      OfferedToday(kLastEnergyBoxTime)) {
    co_return false;
  }
  BoxOffer offer = Offer(ItemType::Energy, 2, VideoType::DoubleEnergyReward);
  // Written before the box is awaited, so another level finished while it is open finds today's
  // offer already used.
  StoreNow(kLastEnergyBoxTime);
  TrackAd("box", {{"kind", "energy"}, {"step", "appear"}});
  co_await ShowBox(std::move(offer));
  co_return true;
}

Task<bool> AdvertiserController::TryTipBox() {
  // levelPass <= 4 makes the fifth level finished in this run the earliest that can bring the box.
  if (!CanShowBox() || !Conf().IsTipBoxOpen() || levelPass <= 4 || PlayerData::Instance().tipCnt > 0 ||
      adTipShowed || OfferedToday(kLastTipBoxTime)) {
    co_return false;
  }
  BoxOffer offer = Offer(ItemType::Tip, 1, VideoType::DoubleTipReward);
  TrackAd("box", {{"kind", "tip"}, {"step", "appear"}});
  StoreNow(kLastTipBoxTime);
  co_await ShowBox(std::move(offer));
  co_return true;
}

bool AdvertiserController::TryFullAd() {
  // With a step of 3, counts 1 and 2 return here; the third shows the notice and starts again from
  // 0.
  if (FullStep < Conf().GetFullAdvertisementStep()) return false;
  FullVideoTipPanel::Show(false);
  StoreNow(kLastFullVideoTime);
  FullStep = 0;
  return true;
}

Task<bool> AdvertiserController::TryForceFullAd() {
  if (PlayerData::Instance().level < Conf().forceFullAdStep) co_return false;
  // Goes to the ad without the notice and leaves FullStep untouched.
  co_return co_await VideoManager::PlayFullVideo();
}

}  // namespace game
