/*
 * Plays rewarded and full-screen ads and handles what surrounds them. Init runs once and leads to
 * initAdPlatform, which marks the manager ready after the preloads. In the native app both play
 * methods refuse until then, hand the ad to AdPlatformManager and take the text "true" as the one
 * sign of success. A rewarded success is then counted and announced. Readiness, the last result
 * and the app key are shared through VideoState.
 */
#include "platform_bridge/ads/video_manager.h"

#include <nlohmann/json.hpp>

#include "data/channel_data.h"
#include "data/init_mark.h"
#include "data/player_data.h"
#include "engine/core/log.h"
#include "engine/task/wait.h"
#include "framework/dialogs/waiting.h"
#include "framework/events/game_global.h"
#include "framework/sound/sound_effect_manager.h"
#include "framework/util/common_utils.h"
#include "platform_bridge/ads/ad_links.h"
#include "platform_bridge/ads/ad_platform_manager.h"
#include "platform_bridge/ads/video_state.h"

namespace game {
namespace {

constexpr double kOffDeviceVideoSeconds = 0.1;
constexpr int kFailureToastMs = 3000;
constexpr int kCapToastMs = 2000;
constexpr char kNetworkFailure[] = "40004";

VideoState& State() { return VideoState::Instance(); }

const ChannelData& Channel() {
  static const ChannelData none;
  const ChannelData* record = InitMark::Instance().channelConfig();
  // The static empty record spares callers a null check, and a reference to it stays valid for the
  // whole run.
  return record ? *record : none;
}

// The music is quiet while an ad plays, without touching the player's switch, so a quit meanwhile keeps it.
struct QuietMusic {
  QuietMusic() { SoundEffectManager::instance().MuteMusic(true); }
  // Runs on each way out of the scope, an early co_return or an exception included, so the music
  // cannot stay muted.
  ~QuietMusic() { SoundEffectManager::instance().MuteMusic(false); }
  // A copy would unmute at its own end, while the ad might still be playing.
  QuietMusic(const QuietMusic&) = delete;
  QuietMusic& operator=(const QuietMusic&) = delete;
};

// A rewarded video's cover: the spinner goes up before the music goes quiet, and down after it is back.
struct AdCover {
  // Members are built in this order and destroyed in reverse, so swapping the two lines would swap
  // the order of spinner and music.
  Waiting::Scope spinner;
  QuietMusic quiet;
};

// No result, "1003" and "0" stay silent and "40004" gets the network text; anything else, an empty
// string included, gets the general one.
void ToastFailure(const std::optional<std::string>& result) {
  if (result == kNetworkFailure) {
    CommonUtils::ShowToast("网络异常，暂时无法播放视频", kFailureToastMs);
  } else if (result && *result != "1003" && *result != "0") {
    CommonUtils::ShowToast("打开广告失败了，请稍后重试...", kFailureToastMs);
  }
}

Json Step(const std::string& kind, const char* step) { return {{"kind", kind}, {"step", step}}; }

}  // namespace

VideoState& VideoState::Instance() { return Singleton<VideoState>(); }

void TrackAd(const std::string& event, const Json& properties) {
  // Without a tracker installed the event is dropped, not kept for later.
  if (const auto& track = AdLinks::Instance().track) track(event, properties);
}

void VideoManager::SetAppKey(std::string appKey) { State().appKey = std::move(appKey); }

void VideoManager::Init() {
  LogInfo("ads for channel {}", InitMark::Instance().channel);
  // The first call gets false from the exchange and goes on. On a channel without in-game ads it
  // stops below, and isInited stays false.
  if (std::exchange(State().started, true)) return;
  if (InitMark::Instance().isAdPlatformAds()) initAdPlatform();
}

Task<> VideoManager::initAdPlatform() {
  if (InitMark::Instance().isNativeApp) {
    // A copy, since it is read across the loads.
    const ChannelData channel = Channel();  // NOLINT(performance-unnecessary-copy-initialization)
    AdPlatformManager::init(channel.adid, State().appKey);
    // A failed preload is loaded again at the first show.
    co_await AdPlatformManager::loadVideo(channel.adRewardid);
    co_await AdPlatformManager::loadInterstitialAd(channel.adInterId);
    if (!channel.adNativeId.empty()) co_await AdPlatformManager::loadNativeAd(channel.adNativeId);
  }
  // Set after the preloads have ended, whether or not they succeeded. Outside the native app
  // nothing is loaded and this comes at once.
  State().isInited = true;
}

Task<bool> VideoManager::playRewardVideo(std::string type, bool recordTime) {
  // With recordTime false the cap is neither checked here nor raised below.
  if (recordTime && !HasRewardTimes()) {
    CommonUtils::ShowToast(kCapToast, kCapToastMs);
    co_return false;
  }
  if (CommonUtils::CheckNoNetwork(true) || !State().isInited) co_return false;
  TrackAd("vedio_ad", Step(type, "try"));
  if (!InitMark::Instance().isNativeApp) {
    // No ad and no result here: after 0.1 seconds the code goes straight on to the reward.
    co_await RealDelay(kOffDeviceVideoSeconds);
  } else {
    {
      // The inner block ends the cover before the result is judged, so a failure toast appears
      // with the spinner gone and the music back.
      const AdCover cover;
      // Cleared first, so a "true" left from the last ad is not read as this one's while it runs.
      State().playVideoResult = "";
      State().playVideoResult = co_await AdPlatformManager::showVideo(Channel().adRewardid);
    }
    if (State().playVideoResult != "true") {
      ToastFailure(State().playVideoResult);
      TrackAd("vedio_ad", Step(type, "fail"));
      co_return false;
    }
    TrackAd("vedio_ad", Step(type, "success"));
  }
  if (recordTime) RecordRewardAdPlayTimes();
  // Sent for every success, whatever recordTime says, and not awaited, so a slow server does not
  // delay the reward.
  RecordCount(type);
  Events().OnRewardAdEnd.Raise();
  co_return true;
}

Task<bool> VideoManager::PlayFullVideo() {
  // Comes before the member check, so outside the native app even a member gets true, and no event
  // is raised.
  if (!InitMark::Instance().isNativeApp) co_return true;
  if (!State().isInited || PlayerData::Instance().IsVIP()) co_return false;
  Events().OnFlowAdState.Raise(false);
  const QuietMusic quiet;
  TrackAd("full_video", Step("pass_level", "try"));
  State().playVideoResult = "";
  // Held in an optional so that it can be taken down by hand before the function ends.
  std::optional<Waiting::Scope> spinner(std::in_place);
  std::string result = co_await AdPlatformManager::showInterstitialAd(Channel().adInterId);
  // The result is stored after this event, so a handler should not look to playVideoResult for it
  // yet.
  Events().OnFlowAdState.Raise(true);
  State().playVideoResult = std::move(result);
  const bool shown = State().playVideoResult == "true";
  TrackAd("full_video", Step("pass_level", shown ? "success" : "fail"));
  // The music comes back once the spinner has gone.
  spinner.reset();
  co_return shown;
}

// Writes the field that the play methods use; an ad in progress overwrites it when its own result
// arrives.
void VideoManager::OnVideoComplete(std::string message) { State().playVideoResult = std::move(message); }

bool VideoManager::isInited() { return State().isInited; }

// Has no value before the first result is stored, and is empty text while an ad is being awaited.
const std::optional<std::string>& VideoManager::playVideoResult() { return State().playVideoResult; }

const std::string& VideoManager::seed() { return State().seed; }

}  // namespace game
