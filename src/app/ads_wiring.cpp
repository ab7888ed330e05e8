/*
 * Connects the game's ad code to a simulated ad network. Loads, shows and readiness checks go down
 * to the network by ad kind and placement id. Its reports come back through the listener set for
 * that kind, where one of three translators turns the notice into the matching callback. WireAds
 * installs the adapter and returns the network inside it, so whoever holds the result steers the
 * same object that the game's ads use.
 */
#include "app/ads_wiring.h"

#include <nlohmann/json.hpp>

#include "app/analytics_wiring.h"
#include "app/build_settings.h"
#include "platform_bridge/ads/ad_links.h"
#include "platform_bridge/ads/ad_platform_manager.h"
#include "platform_bridge/ads/video_manager.h"
#include "platform_bridge/analytics/track_util.h"
#include "sandbox/ads/ad_network.h"

namespace game {
namespace {

using sandbox::AdKind;
using sandbox::AdNotice;
using sandbox::AdReport;

// Notices without a case here are dropped. Closed also carries whether the reward was earned,
// while Reward is a callback of its own.
void ToVideo(RewardedVideoListener& to, const AdReport& r) {
  switch (r.notice) {
    case AdNotice::Loaded: return to.onRewardedVideoAdLoaded(r.placement);
    case AdNotice::LoadFailed: return to.onRewardedVideoAdLoadFail(r.placement, r.code, r.message);
    case AdNotice::PlayStart: return to.onRewardedVideoAdPlayStart(r.placement);
    case AdNotice::PlayEnd: return to.onRewardedVideoAdPlayEnd(r.placement);
    case AdNotice::PlayFailed: return to.onRewardedVideoAdPlayFail(r.placement, r.code, r.message);
    case AdNotice::Closed: return to.onRewardedVideoAdPlayClosed(r.placement, r.rewarded);
    case AdNotice::Reward: return to.onReward(r.placement);
    default: return;
  }
}

// A failed show arrives as FailedToShow and passes on the placement alone, while a failed load
// also hands over its code and message.
void ToInterstitial(InterstitialListener& to, const AdReport& r) {
  switch (r.notice) {
    case AdNotice::Loaded: return to.onInterstitialAdLoad(r.placement);
    case AdNotice::LoadFailed: return to.onInterstitialAdLoadFail(r.placement, r.code, r.message);
    case AdNotice::Shown: return to.onInterstitialAdShow(r.placement);
    case AdNotice::FailedToShow: return to.onInterstitialAdFailedToShow(r.placement);
    case AdNotice::VideoStart: return to.onInterstitialAdStartPlayingVideo(r.placement);
    case AdNotice::VideoEnd: return to.onInterstitialAdEndPlayingVideo(r.placement);
    case AdNotice::Closed: return to.onInterstitialAdClose(r.placement);
    default: return;
  }
}

// Native ads have no close or reward callback here: an impression is the last thing that the
// listener can hear of a placement.
void ToNative(NativeAdListener& to, const AdReport& r) {
  switch (r.notice) {
    case AdNotice::Loaded: return to.onAdLoaded(r.placement);
    case AdNotice::LoadFailed: return to.onAdLoadFail(r.placement, r.code, r.message);
    case AdNotice::Impressed: return to.onAdImpressed(r.placement);
    default: return;
  }
}

// The stand-in network in the shape of the one the ads were written for.
class StandInAds final : public AdSdk {
 public:
  // The network is shared because WireAds hands it out too, so it can outlive this adapter.
  StandInAds() : network_(std::make_shared<sandbox::AdNetwork>()) {}

  const std::shared_ptr<sandbox::AdNetwork>& network() const { return network_; }

  void setChannel(const std::string&) override {}
  void setDebug(bool) override {}
  void setCustomMap(const AdExtras&) override {}
  void init(const std::string&, const std::string&, SdkInitListener& listener) override {
    // Reports success before init returns, so whatever the listener's callback relies on must be
    // in place before init is called.
    listener.initSuccess();
  }

  void setRewardedVideoListener(RewardedVideoListener& l) override {
    // The listener is captured by reference and kept in the network, so it must live for as long
    // as the network may still report. The same holds for the interstitial and native listeners
    // below.
    network_->SetListener(AdKind::Rewarded, [&l](const AdReport& r) { ToVideo(l, r); });
  }
  void loadRewardedVideo(const std::string& id, const AdExtras&) override {
    // The extras are ignored: a load is told apart by its kind and placement id alone.
    network_->Load(AdKind::Rewarded, id);
  }
  bool isRewardedVideoReady(const std::string& id) override {
    return network_->IsReady(AdKind::Rewarded, id);
  }
  void showRewardedVideo(const std::string& id) override { network_->Show(AdKind::Rewarded, id); }

  void setInterstitialListener(InterstitialListener& l) override {
    network_->SetListener(AdKind::Interstitial, [&l](const AdReport& r) { ToInterstitial(l, r); });
  }
  void loadInterstitial(const std::string& id, const AdExtras&) override {
    network_->Load(AdKind::Interstitial, id);
  }
  bool isInterstitialReady(const std::string& id) override {
    return network_->IsReady(AdKind::Interstitial, id);
  }
  void showInterstitial(const std::string& id) override { network_->Show(AdKind::Interstitial, id); }

  void setNativeListener(NativeAdListener& l) override {
    network_->SetListener(AdKind::Native, [&l](const AdReport& r) { ToNative(l, r); });
  }
  void loadNative(const std::string& id, const AdExtras&) override { network_->Load(AdKind::Native, id); }
  bool isNativeReady(const std::string& id) override { return network_->IsReady(AdKind::Native, id); }
  // The view is just a non-null token, since nothing is drawn into it. renderNative ignores it and
  // shows the ad by its placement id.
  NativeAdView createNativeView(const NativeAdLayout&) override { return std::make_shared<int>(0); }
  void renderNative(const std::string& id, const NativeAdView&) override {
    network_->Show(AdKind::Native, id);
  }
  void cleanNative(const std::string&, const NativeAdView&) override {}

 private:
  std::shared_ptr<sandbox::AdNetwork> network_;
};

}  // namespace

std::shared_ptr<sandbox::AdNetwork> WireAds() {
  const auto ads = std::make_shared<StandInAds>();
  AdPlatformManager::Install(ads);
  VideoManager::SetAppKey(kAdAppKey);
  // Lets the ad code report events as JSON without depending on the analytics; TrackJson turns
  // them into typed properties.
  AdLinks::Instance().track = TrackJson;
  return ads->network();
}

}  // namespace game
