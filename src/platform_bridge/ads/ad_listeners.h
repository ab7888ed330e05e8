/*
 * Declares the listeners that the ad network calls, one for each ad kind and one for its start.
 * The three ad listeners inherit both the network's interface and AdWait, so a callback writes
 * straight into the state that a waiting coroutine polls. For each operation the order is onStart,
 * the network call, then WaitForResponseAsync. A second onStart on the same listener gives up the
 * first operation, whatever placement it was for.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform_bridge/ads/ad_platform_manager.h"

namespace game {

// The outcome of what one ad kind's listener is waiting for. A load ends only on a load's callbacks and a
// show only on a show's, so a "loaded" that comes late never passes for a watched video.
class AdPlatformManager::AdWait {
 public:
  // None holds until the first onStart, so callbacks that come before it pass neither guard.
  enum class Op { None, Load, Show };

  bool done = true;
  std::string suc = "false";

  // Begins an operation; a wait on an earlier one ends with "false".
  void onStart(Op op);
  // Makes no check itself, so callbacks test loading() or showing() first. With finished false it
  // records a result and keeps the wait open, as for a video that has ended but is not closed.
  void onResult(std::string result, bool finished);
  // Leaves suc as it is: a video whose end was reported gives "true", one without gives "false"
  // and not the "0" of a close.
  void onResume() { done = true; }
  bool loading() const { return op_ == Op::Load && !done; }
  bool showing() const { return op_ == Op::Show; }

  // Polls every 33 ms; a timeout, when given, ends the wait with kLoadTimedOut.
  static Task<std::string> WaitForResponseAsync(std::shared_ptr<AdWait> wait,
                                                std::optional<double> timeout = std::nullopt);

 private:
  // Stays at the last operation after it is done; only onStart changes it.
  Op op_ = Op::None;
  // Tells operations on one listener apart, since done and suc are reused by the next one.
  int generation_ = 0;
};

// The order that earns "true" is play end, then close. The shared_ptr made for this type keeps its
// deleter when it is converted to one of AdWait, so AdWait needs no virtual destructor for that.
class AdPlatformManager::VideoCallbackListener final : public AdWait, public RewardedVideoListener {
 public:
  void onRewardedVideoAdLoaded(const std::string& placementId) override;
  void onRewardedVideoAdLoadFail(const std::string& placementId, const std::string& code,
                                 const std::string& message) override;
  void onRewardedVideoAdPlayStart(const std::string& placementId) override;
  void onRewardedVideoAdPlayEnd(const std::string& placementId) override;
  void onRewardedVideoAdPlayFail(const std::string& placementId, const std::string& code,
                                 const std::string& message) override;
  void onRewardedVideoAdPlayClosed(const std::string& placementId, bool isReward) override;
  void onRewardedVideoAdPlayClicked(const std::string& placementId) override;
  void onReward(const std::string& placementId) override;
};

// A show is reported first and the close ends it; a failure to show or to play ends it at once.
class AdPlatformManager::InterstitalCallback final : public AdWait, public InterstitialListener {
 public:
  void onInterstitialAdLoad(const std::string& placementId) override;
  void onInterstitialAdLoadFail(const std::string& placementId, const std::string& code,
                                const std::string& message) override;
  void onInterstitialAdShow(const std::string& placementId) override;
  void onInterstitialAdFailedToShow(const std::string& placementId) override;
  void onInterstitialAdClose(const std::string& placementId) override;
  void onInterstitialAdClick(const std::string& placementId) override;
  void onInterstitialAdStartPlayingVideo(const std::string& placementId) override;
  void onInterstitialAdEndPlayingVideo(const std::string& placementId) override;
  void onInterstitialAdFailedToPlayVideo(const std::string& placementId, const std::string& code,
                                         const std::string& message) override;
};

// Has no close to wait for: the first impression ends a render, and clicks and video progress do
// not touch the wait.
class AdPlatformManager::NativeCallback final : public AdWait, public NativeAdListener {
 public:
  void onAdLoaded(const std::string& placementId) override;
  void onAdLoadFail(const std::string& placementId, const std::string& code,
                    const std::string& message) override;
  void onAdImpressed(const std::string& placementId) override;
  void onAdClicked(const std::string& placementId) override;
  void onAdVideoStart(const std::string& placementId) override;
  void onAdVideoEnd(const std::string& placementId) override;
  void onAdVideoProgress(const std::string& placementId, int progress) override;
};

// Keeps two plain flags instead of an AdWait, so it has neither generations nor a timeout. Success
// sets both flags, failure only done.
class AdPlatformManager::InitListener final : public SdkInitListener {
 public:
  void initSuccess() override { done = suc = true; }
  void initFail(const std::string& message) override;

  bool done = false;
  bool suc = false;
};

}  // namespace game
