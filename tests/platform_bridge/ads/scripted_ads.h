/*
 * A recording AdSdk for tests: loads, shows, renders and cleans each add a line to calls, such as
 * "show video r", and no listener is ever called from here. Readiness is not simulated, so a load
 * makes nothing ready and a show uses nothing up; only the test's own entries in ready count. The
 * listener setters keep the pointers through which a test plays the network's part.
 */
#pragma once

#include <string>
#include <vector>

#include "platform_bridge/ads/ad_sdk.h"

namespace test {

// A network that answers nothing by itself: it notes every call, and the test calls the listeners.
class ScriptedAds final : public game::AdSdk {
 public:
  std::vector<std::string> calls;
  // Entries are the kind and the id, as in "interstitial i", and must match exactly.
  std::vector<std::string> ready;
  // The listeners are borrowed, not owned, and stay null until the matching setter has run.
  game::RewardedVideoListener* video = nullptr;
  game::InterstitialListener* interstitial = nullptr;
  game::NativeAdListener* native = nullptr;

  void setChannel(const std::string& channel) override { calls.push_back("channel " + channel); }
  void setDebug(bool) override {}
  void setCustomMap(const game::AdExtras&) override {}
  // The listener is ignored, so an init is noted but never reported as finished.
  void init(const std::string& id, const std::string& key, game::SdkInitListener&) override {
    calls.push_back("init " + id + " " + key);
  }
  void setRewardedVideoListener(game::RewardedVideoListener& l) override { video = &l; }
  void loadRewardedVideo(const std::string& id, const game::AdExtras& extras) override {
    // at() throws when the extras have no "channel", so a video load without one fails its test.
    calls.push_back("load video " + id + " " + extras.at("channel"));
  }
  bool isRewardedVideoReady(const std::string& id) override { return Ready("video " + id); }
  void showRewardedVideo(const std::string& id) override { calls.push_back("show video " + id); }
  void setInterstitialListener(game::InterstitialListener& l) override { interstitial = &l; }
  void loadInterstitial(const std::string& id, const game::AdExtras&) override {
    calls.push_back("load interstitial " + id);
  }
  bool isInterstitialReady(const std::string& id) override { return Ready("interstitial " + id); }
  void showInterstitial(const std::string& id) override { calls.push_back("show interstitial " + id); }
  void setNativeListener(game::NativeAdListener& l) override { native = &l; }
  void loadNative(const std::string& id, const game::AdExtras&) override {
    calls.push_back("load native " + id);
  }
  bool isNativeReady(const std::string& id) override { return Ready("native " + id); }
  game::NativeAdView createNativeView(const game::NativeAdLayout&) override {
    // Any non-null handle will do, since the render and clean calls here look only at the id.
    return std::make_shared<int>(1);
  }
  void renderNative(const std::string& id, const game::NativeAdView&) override {
    calls.push_back("render native " + id);
  }
  void cleanNative(const std::string& id, const game::NativeAdView&) override {
    calls.push_back("clean native " + id);
  }

 private:
  bool Ready(const std::string& what) const { return std::ranges::find(ready, what) != ready.end(); }
};

}  // namespace test
