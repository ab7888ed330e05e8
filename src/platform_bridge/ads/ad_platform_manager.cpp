/*
 * Runs each ad load and show as a coroutine over the installed network. A load starts the listener
 * of its kind, calls the network and waits up to 30 seconds; a show makes sure an ad is loaded,
 * starts the same listener again for the show and then requests the next ad. All functions share
 * one AdState, and each ad kind has a single listener, so two operations of one kind cannot run
 * side by side, even for different placements. Install has to come before init, which does nothing
 * without a network.
 */
#include "platform_bridge/ads/ad_platform_manager.h"

#include "data/init_mark.h"
#include "platform_bridge/ads/ad_listeners.h"

namespace game {
namespace {

using Op = AdPlatformManager::AdWait::Op;

// Owns the listeners, which the network receives only by reference, so they have to stay here
// while it may call them.
struct AdState {
  std::shared_ptr<AdSdk> sdk;
  std::shared_ptr<AdPlatformManager::VideoCallbackListener> videoListener;
  std::shared_ptr<AdPlatformManager::InterstitalCallback> interstitalListener;
  std::shared_ptr<AdPlatformManager::NativeCallback> nativeListener;
  std::shared_ptr<AdPlatformManager::InitListener> initListener;
  NativeAdView currentNativeView;
  bool isNativeAvailable = false;
};

AdState& State() { return Singleton<AdState>(); }

AdExtras LoadExtras() { return {{"channel", InitMark::Instance().channel}}; }

// The listener of one kind, made and registered on its first use.
template <class Listener, class Register>
std::shared_ptr<Listener>& ListenerOf(std::shared_ptr<Listener>& slot, Register registerWith) {
  // Dereferences sdk when the slot is empty, so callers test for a network first.
  if (!slot) {
    slot = std::make_shared<Listener>();
    registerWith(*State().sdk, *slot);
  }
  return slot;
}

auto& Video() {
  return ListenerOf(State().videoListener, [](AdSdk& sdk, auto& l) { sdk.setRewardedVideoListener(l); });
}
auto& Interstitial() {
  return ListenerOf(State().interstitalListener, [](AdSdk& sdk, auto& l) { sdk.setInterstitialListener(l); });
}
auto& Native() {
  return ListenerOf(State().nativeListener, [](AdSdk& sdk, auto& l) { sdk.setNativeListener(l); });
}

// Also bounds the native render, not only loads.
Task<std::string> WaitLoad(std::shared_ptr<AdPlatformManager::AdWait> wait) {
  return AdPlatformManager::AdWait::WaitForResponseAsync(std::move(wait),
                                                         AdPlatformManager::kLoadTimeoutSeconds);
}

}  // namespace

// Assigns a whole new state: listeners, native view and isNativeAvailable are reset too, and the
// new network gets listeners of its own on first use.
void AdPlatformManager::Install(std::shared_ptr<AdSdk> sdk) { State() = AdState{.sdk = std::move(sdk)}; }

bool& AdPlatformManager::isNativeAvailable() { return State().isNativeAvailable; }

void AdPlatformManager::init(const std::string& appID, const std::string& appKey) {
  AdSdk* sdk = State().sdk.get();
  if (!sdk) return;
  const InitMark& mark = InitMark::Instance();
  // Channel, debug mode and custom values are handed over before init, so the network has them
  // when it starts.
  sdk->setChannel(mark.channel);
  sdk->setDebug(mark.isDebug);
  sdk->setCustomMap({{"isNew", mark.isNew ? "true" : "false"}, {"brivexChannel", mark.brivexChannel}});
  // Stored before the call because init takes it by reference and may answer after this function
  // has returned.
  State().initListener = std::make_shared<InitListener>();
  sdk->init(appID, appKey, *State().initListener);
}

Task<std::string> AdPlatformManager::loadVideo(std::string placementId) {
  if (!State().sdk) co_return "false";
  // Without a reference in its type, listener is a copy of the slot's shared_ptr and keeps the
  // object alive through the wait. Starting a load while another video load is pending ends the
  // earlier one with "false".
  const auto listener = Video();
  listener->onStart(Op::Load);
  State().sdk->loadRewardedVideo(placementId, LoadExtras());
  co_return co_await WaitLoad(listener);
}

Task<std::string> AdPlatformManager::loadInterstitialAd(std::string placementId) {
  if (!State().sdk) co_return "false";
  const auto listener = Interstitial();
  listener->onStart(Op::Load);
  State().sdk->loadInterstitial(placementId, LoadExtras());
  co_return co_await WaitLoad(listener);
}

Task<std::string> AdPlatformManager::loadNativeAd(std::string placementId) {
  if (!State().sdk) co_return "false";
  const auto listener = Native();
  listener->onStart(Op::Load);
  State().sdk->loadNative(placementId, LoadExtras());
  co_return co_await WaitLoad(listener);
}

Task<std::string> AdPlatformManager::showVideo(std::string placementId) {
  if (!State().sdk) co_return "false";
  std::string r = State().sdk->isRewardedVideoReady(placementId) ? "true" : "false";
  // A video that is ready skips the load. Otherwise the caller may wait up to 30 seconds more and
  // gets "load_timeout" or the load's error code if it fails.
  if (r != "true") r = co_await loadVideo(placementId);
  if (r != "true") co_return r;
  const auto listener = Video();
  listener->onStart(Op::Show);
  State().sdk->showRewardedVideo(placementId);
  // No timeout here, since a video may play for any length. A close, a failure, onResume or a
  // newer operation ends the wait.
  r = co_await AdWait::WaitForResponseAsync(listener);
  // Not awaited, so the caller gets r without waiting for the next video. It has to follow the
  // wait above, because a load resets the result on the same listener.
  loadVideo(placementId);
  co_return r;
}

Task<std::string> AdPlatformManager::showInterstitialAd(std::string placementId) {
  if (!State().sdk) co_return "false";
  // Loads before each show without asking whether an ad is ready, unlike showVideo.
  std::string r = co_await loadInterstitialAd(placementId);
  if (r != "true") co_return r;
  const auto listener = Interstitial();
  listener->onStart(Op::Show);
  State().sdk->showInterstitial(placementId);
  r = co_await AdWait::WaitForResponseAsync(listener);
  loadInterstitialAd(placementId);
  co_return r;
}

Task<std::string> AdPlatformManager::showNativeAd(std::string placementId, NativeAdLayout layout) {
  if (!State().sdk) co_return "false";
  std::string r = State().sdk->isNativeReady(placementId) ? "true" : "false";
  if (r != "true") r = co_await loadNativeAd(placementId);
  // The flag is read after the load, as the end screen may have closed meanwhile. In that case the
  // load's "true" is returned though nothing was rendered.
  if (r != "true" || !State().isNativeAvailable) co_return r;
  // Cleans the earlier view while currentNativeView still refers to it; on the first show there is
  // none and the call does nothing.
  hideNativeAd(placementId);
  const auto listener = Native();
  listener->onStart(Op::Show);
  State().currentNativeView = State().sdk->createNativeView(layout);
  State().sdk->renderNative(placementId, State().currentNativeView);
  // An impression that never comes must not hold the slot's task for good.
  r = co_await WaitLoad(listener);
  loadNativeAd(placementId);
  co_return r;
}

void AdPlatformManager::hideNativeAd(const std::string& placementId) {
  if (State().sdk && State().currentNativeView)
    State().sdk->cleanNative(placementId, State().currentNativeView);
}

// True if any of the three kinds is ready for this placement, so it does not tell which. It starts
// no load, and without a network it is false.
bool AdPlatformManager::isReady(const std::string& placementId) {
  AdSdk* sdk = State().sdk.get();
  return sdk && (sdk->isRewardedVideoReady(placementId) || sdk->isNativeReady(placementId) ||
                 sdk->isInterstitialReady(placementId));
}

// Reads the slots directly instead of through Video() and Interstitial(), so it creates no
// listener and needs no network. Native ads are left out; their render has its own time limit.
void AdPlatformManager::onResume() {
  if (State().interstitalListener) State().interstitalListener->onResume();
  if (State().videoListener) State().videoListener->onResume();
}

}  // namespace game
