/*
 * Turns the ad network's callbacks into one result text that a coroutine can wait for. An
 * operation begins with onStart, callbacks then store their outcome in the listener, and
 * WaitForResponseAsync polls it until the outcome is final, a newer operation has begun or the
 * time is up. The listener is the state both sides share, so it holds one operation at a time.
 * Load and show callbacks pass through separate guards, and several callbacks only write a log
 * line.
 */
#include "platform_bridge/ads/ad_listeners.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/task/wait.h"

namespace game {
namespace {

using AdWait = AdPlatformManager::AdWait;

// Seconds between two checks of a wait, so a result or a timeout may be noticed about this much
// late.
constexpr double kPoll = 0.033;

// Ends a load wait, and nothing else.
void Loaded(AdWait& wait, std::string result) {
  // loading() is false once the load is done, so the first answer wins. A "loaded" that comes
  // after the timeout, or after a show has begun, is dropped here.
  if (wait.loading()) wait.onResult(std::move(result), true);
}

// Ends a show wait, or moves it on; nothing else.
void Shown(AdWait& wait, std::string result, bool finished) {
  // Unlike loading(), showing() does not look at done. A callback that comes after a resume has
  // ended the show can still change the outcome, as long as the waiter has not read it yet.
  if (wait.showing()) wait.onResult(std::move(result), finished);
}

}  // namespace

// Must run before the network is called: a callback that fires inside that call then finds the
// operation open, and its result is kept for the wait that follows.
void AdWait::onStart(Op op) {
  op_ = op;
  // Releases whoever still waits on the earlier operation. If a load began as generation 3 and a
  // show makes it 4, the load's waiter sees the difference and returns "false".
  ++generation_;
  done = false;
  suc = "false";
}

void AdWait::onResult(std::string result, bool finished) {
  suc = std::move(result);
  done = finished;
}

// The shared_ptr is taken by value so that the coroutine's frame keeps the listener alive while it
// is suspended, even if its slot is emptied meanwhile. onStart has to come first, because the
// generation to wait for is read at the top.
Task<std::string> AdWait::WaitForResponseAsync(std::shared_ptr<AdWait> wait, std::optional<double> timeout) {
  const int generation = wait->generation_;
  // Without a timeout this is just the present time and is not used, since the condition below
  // tests timeout first.
  const double due = Time::Instance().real() + timeout.value_or(0);
  co_await Until(
      [&] {
        return wait->done || wait->generation_ != generation || (timeout && Time::Instance().real() >= due);
      },
      kPoll);
  // Tested before done and suc, which by now belong to the newer operation.
  if (wait->generation_ != generation) co_return "false";
  // The generation still matches, so an unfinished wait can only have left the loop through the
  // timeout.
  if (!wait->done) {
    LogWarning("ad network never answered a load in {} s", timeout.value_or(0));
    // Marking the load as done makes loading() false, which shuts out an answer that comes later.
    wait->onResult(AdPlatformManager::kLoadTimedOut, true);
  }
  co_return wait->suc;
}

// Rewarded videos. The reward is earned only by the end of play, never by the network's own notice.

void AdPlatformManager::VideoCallbackListener::onRewardedVideoAdLoaded(const std::string& id) {
  LogInfo("reward video loaded: {}", id);
  Loaded(*this, "true");
}

void AdPlatformManager::VideoCallbackListener::onRewardedVideoAdLoadFail(const std::string& id,
                                                                         const std::string& code,
                                                                         const std::string& message) {
  LogInfo("reward video load failed: {} {} {}", id, code, message);
  Loaded(*this, code);
}

void AdPlatformManager::VideoCallbackListener::onRewardedVideoAdPlayStart(const std::string& id) {
  LogInfo("reward video started: {}", id);
}

void AdPlatformManager::VideoCallbackListener::onRewardedVideoAdPlayEnd(const std::string& id) {
  LogInfo("reward video ended: {}", id);
  // Stores the success but leaves the wait open, so the caller goes on only when the player has
  // closed the video.
  Shown(*this, "true", false);
}

void AdPlatformManager::VideoCallbackListener::onRewardedVideoAdPlayFail(const std::string& id,
                                                                         const std::string& code,
                                                                         const std::string& message) {
  LogInfo("reward video failed: {} {} {}", id, code, message);
  Shown(*this, code, true);
}

void AdPlatformManager::VideoCallbackListener::onRewardedVideoAdPlayClosed(const std::string& id, bool) {
  LogInfo("reward video closed: {}", id);
  // The network's own reward flag is ignored. End then close gives "true"; a close alone finds the
  // "false" from onStart and gives "0", which tells an early close from other failures.
  if (showing()) onResult(suc == "true" ? suc : "0", true);
}

void AdPlatformManager::VideoCallbackListener::onRewardedVideoAdPlayClicked(const std::string& id) {
  LogInfo("reward video clicked: {}", id);
}

void AdPlatformManager::VideoCallbackListener::onReward(const std::string& id) {
  LogInfo("reward video granted by the network: {}", id);
}

// Interstitials.

void AdPlatformManager::InterstitalCallback::onInterstitialAdLoad(const std::string& id) {
  LogInfo("interstitial loaded: {}", id);
  Loaded(*this, "true");
}

void AdPlatformManager::InterstitalCallback::onInterstitialAdLoadFail(const std::string& id,
                                                                      const std::string& code,
                                                                      const std::string& message) {
  LogInfo("interstitial load failed: {} {} {}", id, code, message);
  Loaded(*this, code);
}

void AdPlatformManager::InterstitalCallback::onInterstitialAdShow(const std::string& id) {
  LogInfo("interstitial shown: {}", id);
  // An interstitial counts as achieved once it is on screen, not when it has been watched; the
  // wait goes on until the close.
  Shown(*this, "true", false);
}

void AdPlatformManager::InterstitalCallback::onInterstitialAdFailedToShow(const std::string& id) {
  LogInfo("interstitial failed to show: {}", id);
  Shown(*this, "false", true);
}

void AdPlatformManager::InterstitalCallback::onInterstitialAdClose(const std::string& id) {
  LogInfo("interstitial closed: {}", id);
  // Keeps the stored result: "true" if the ad was reported as shown, otherwise the "false" from
  // onStart.
  if (showing()) done = true;
}

void AdPlatformManager::InterstitalCallback::onInterstitialAdClick(const std::string& id) {
  LogInfo("interstitial clicked: {}", id);
}

void AdPlatformManager::InterstitalCallback::onInterstitialAdStartPlayingVideo(const std::string& id) {
  LogInfo("interstitial video started: {}", id);
}

void AdPlatformManager::InterstitalCallback::onInterstitialAdEndPlayingVideo(const std::string& id) {
  LogInfo("interstitial video ended: {}", id);
  Shown(*this, "true", false);
}

void AdPlatformManager::InterstitalCallback::onInterstitialAdFailedToPlayVideo(const std::string& id,
                                                                               const std::string& code,
                                                                               const std::string& message) {
  LogInfo("interstitial video failed: {} {} {}", id, code, message);
  // Replaces the "true" stored at the show with the error code and ends the wait without a close.
  Shown(*this, code, true);
}

// Native ads. A render ends with its first impression, whose result stays "false".

void AdPlatformManager::NativeCallback::onAdLoaded(const std::string& id) {
  LogInfo("native ad loaded: {}", id);
  Loaded(*this, "true");
}

void AdPlatformManager::NativeCallback::onAdLoadFail(const std::string& id, const std::string& code,
                                                     const std::string& message) {
  LogInfo("native ad load failed: {} {} {}", id, code, message);
  Loaded(*this, code);
}

void AdPlatformManager::NativeCallback::onAdImpressed(const std::string& id) {
  LogInfo("native ad impressed: {}", id);
  // Since suc is left alone, callers cannot tell a rendered ad by "true"; a render without an
  // impression ends with kLoadTimedOut instead.
  if (showing()) done = true;
}

void AdPlatformManager::NativeCallback::onAdClicked(const std::string& id) {
  LogInfo("native ad clicked: {}", id);
}

void AdPlatformManager::NativeCallback::onAdVideoStart(const std::string& id) {
  LogInfo("native ad video started: {}", id);
}

void AdPlatformManager::NativeCallback::onAdVideoEnd(const std::string& id) {
  LogInfo("native ad video ended: {}", id);
}

void AdPlatformManager::NativeCallback::onAdVideoProgress(const std::string& id, int progress) {
  LogInfo("native ad video at {}: {}", progress, id);
}

void AdPlatformManager::InitListener::initFail(const std::string& message) {
  LogInfo("ad network did not start: {}", message);
  // done means that the network has answered, suc how; both are needed to tell a failure from a
  // start still under way.
  done = true;
  suc = false;
}

}  // namespace game
