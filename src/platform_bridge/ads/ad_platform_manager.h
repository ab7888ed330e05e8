#pragma once

#include <memory>
#include <string>

#include "framework/common.h"
#include "platform_bridge/ads/ad_sdk.h"

namespace game {

// Over the advertising network: each load or show is one task that ends with a result text. "true" is
// loaded or watched to its end, "false" not achieved, "0" a rewarded video closed early, kLoadTimedOut a
// load that never answered, anything else the network's error code.
class AdPlatformManager {
 public:
  static constexpr char kLoadTimedOut[] = "load_timeout";
  // A network that has not answered a load by then never will.
  static constexpr double kLoadTimeoutSeconds = 30;

  class AdWait;
  class VideoCallbackListener;
  class InterstitalCallback;
  class NativeCallback;
  class InitListener;

  // The network that the app brings; without one every load and show answers "false".
  static void Install(std::shared_ptr<AdSdk> sdk);

  static void init(const std::string& appID, const std::string& appKey);
  static Task<std::string> loadVideo(std::string placementId);
  static Task<std::string> loadInterstitialAd(std::string placementId);
  static Task<std::string> loadNativeAd(std::string placementId);
  static Task<std::string> showVideo(std::string placementId);
  static Task<std::string> showInterstitialAd(std::string placementId);
  // Renders into the level's end screen only while isNativeAvailable.
  static Task<std::string> showNativeAd(std::string placementId, NativeAdLayout layout);
  static void hideNativeAd(const std::string& placementId);
  static bool isReady(const std::string& placementId);
  // Back from the background: a full-screen ad whose close never came ends with what it had reached.
  static void onResume();

  // Set and cleared by the level's end screen while it offers its ad slot.
  static bool& isNativeAvailable();
};

}  // namespace game
