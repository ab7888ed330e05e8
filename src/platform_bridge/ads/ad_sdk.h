/*
 * Draws the line between the game and the advertising network: the game calls AdSdk, and the
 * network answers through the listener interfaces. Loading and showing return nothing, so their
 * outcome comes later as a callback that names the placement. Rewarded, interstitial and native
 * ads each have their own listener, load call and readiness check. A native ad also needs a view,
 * which the caller creates from a NativeAdLayout and passes back to render and to clean.
 */
#pragma once

#include <map>
#include <memory>
#include <string>

namespace game {

using AdExtras = std::map<std::string, std::string>;

// The advertising network's own listener interfaces. It calls them on the main thread.
class RewardedVideoListener {
 public:
  virtual ~RewardedVideoListener() = default;
  virtual void onRewardedVideoAdLoaded(const std::string& placementId) = 0;
  // The code is text, so it has to be compared as a string; the same holds for the other failure
  // callbacks that carry one.
  virtual void onRewardedVideoAdLoadFail(const std::string& placementId, const std::string& code,
                                         const std::string& message) = 0;
  virtual void onRewardedVideoAdPlayStart(const std::string& placementId) = 0;
  virtual void onRewardedVideoAdPlayEnd(const std::string& placementId) = 0;
  virtual void onRewardedVideoAdPlayFail(const std::string& placementId, const std::string& code,
                                         const std::string& message) = 0;
  // The close carries its own reward flag besides the separate onReward call. The interface does
  // not fix which of the two comes first, so an implementation should not lean on their order.
  virtual void onRewardedVideoAdPlayClosed(const std::string& placementId, bool isReward) = 0;
  virtual void onRewardedVideoAdPlayClicked(const std::string& placementId) = 0;
  virtual void onReward(const std::string& placementId) = 0;
};

class InterstitialListener {
 public:
  virtual ~InterstitialListener() = default;
  virtual void onInterstitialAdLoad(const std::string& placementId) = 0;
  virtual void onInterstitialAdLoadFail(const std::string& placementId, const std::string& code,
                                        const std::string& message) = 0;
  virtual void onInterstitialAdShow(const std::string& placementId) = 0;
  // Carries neither code nor message, unlike the load and video failures, so the placement is all
  // there is to report.
  virtual void onInterstitialAdFailedToShow(const std::string& placementId) = 0;
  virtual void onInterstitialAdClose(const std::string& placementId) = 0;
  virtual void onInterstitialAdClick(const std::string& placementId) = 0;
  virtual void onInterstitialAdStartPlayingVideo(const std::string& placementId) = 0;
  virtual void onInterstitialAdEndPlayingVideo(const std::string& placementId) = 0;
  virtual void onInterstitialAdFailedToPlayVideo(const std::string& placementId, const std::string& code,
                                                 const std::string& message) = 0;
};

// Has no callback for closing: the view belongs to the caller, who ends the ad through
// cleanNative.
class NativeAdListener {
 public:
  virtual ~NativeAdListener() = default;
  virtual void onAdLoaded(const std::string& placementId) = 0;
  virtual void onAdLoadFail(const std::string& placementId, const std::string& code,
                            const std::string& message) = 0;
  virtual void onAdImpressed(const std::string& placementId) = 0;
  virtual void onAdClicked(const std::string& placementId) = 0;
  virtual void onAdVideoStart(const std::string& placementId) = 0;
  virtual void onAdVideoEnd(const std::string& placementId) = 0;
  virtual void onAdVideoProgress(const std::string& placementId, int progress) = 0;
};

class SdkInitListener {
 public:
  virtual ~SdkInitListener() = default;
  // init returns nothing, so this and initFail are how its outcome is learned.
  virtual void initSuccess() = 0;
  virtual void initFail(const std::string& message) = 0;
};

// A rectangle of the native ad's view, in device pixels.
struct NativeAdRect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  // Compares the four floats exactly, with no tolerance: a rectangle computed again with different
  // rounding counts as changed, and one holding a NaN is not even equal to itself.
  bool operator==(const NativeAdRect&) const = default;
};

// Where the native ad's view goes and how it is laid out; the network's own form. The frame is on the
// screen; the parts inside it are relative to the frame.
struct NativeAdLayout {
  std::string parentName;
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
  // With the frame at x = 100, an image at x = 10 starts at 110 on the screen, so moving the frame
  // carries its parts along without changing their numbers.
  NativeAdRect image;
  NativeAdRect title;
  NativeAdRect cta;
  std::string backgroundColor;
  std::string textColor;
  std::string ctaTextColor;
  float textSize = 0;
};

// A native ad's view, as the network hands it out.
using NativeAdView = std::shared_ptr<void>;

// The advertising network as the game uses it. Listeners outlive every call that names them.
class AdSdk {
 public:
  virtual ~AdSdk() = default;

  virtual void setChannel(const std::string& channel) = 0;
  virtual void setDebug(bool on) = 0;
  virtual void setCustomMap(const AdExtras& values) = 0;
  virtual void init(const std::string& appId, const std::string& appKey, SdkInitListener& listener) = 0;

  // One listener serves all placements of its kind and tells them apart by the placementId in each
  // callback. It is taken by reference and there is no call to unregister it.
  virtual void setRewardedVideoListener(RewardedVideoListener& listener) = 0;
  // The extras map holds one value per key, so assigning a key again replaces its value instead of
  // sending both.
  virtual void loadRewardedVideo(const std::string& placementId, const AdExtras& extras) = 0;
  virtual bool isRewardedVideoReady(const std::string& placementId) = 0;
  virtual void showRewardedVideo(const std::string& placementId) = 0;

  virtual void setInterstitialListener(InterstitialListener& listener) = 0;
  virtual void loadInterstitial(const std::string& placementId, const AdExtras& extras) = 0;
  virtual bool isInterstitialReady(const std::string& placementId) = 0;
  virtual void showInterstitial(const std::string& placementId) = 0;

  virtual void setNativeListener(NativeAdListener& listener) = 0;
  virtual void loadNative(const std::string& placementId, const AdExtras& extras) = 0;
  virtual bool isNativeReady(const std::string& placementId) = 0;
  // The shared_ptr<void> hides the view's real type but still remembers how to destroy it. Keep
  // the returned pointer: renderNative and cleanNative both need it along with the placement.
  virtual NativeAdView createNativeView(const NativeAdLayout& layout) = 0;
  virtual void renderNative(const std::string& placementId, const NativeAdView& view) = 0;
  virtual void cleanNative(const std::string& placementId, const NativeAdView& view) = 0;
};

}  // namespace game
