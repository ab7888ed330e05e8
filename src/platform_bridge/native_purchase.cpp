// The calls that need the channel's record or a choice of the player: ads, purchases and the market.
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "data/channel_data.h"
#include "data/init_mark.h"
#include "engine/core/log.h"
#include "framework/dialogs/waiting.h"
#include "framework/util/common_utils.h"
#include "platform_bridge/bridge_links.h"
#include "platform_bridge/native_callback.h"
#include "platform_bridge/native_interface.h"

namespace game {
namespace {

constexpr int kWechatPay = 1;

// Their callers should run them only on a channel that has a record; a slip logs rather than crashes.
const ChannelData* RecordFor(std::string_view call) {
  // The result is null after the log line, so each caller has to test it before reading a field.
  const InitMark& mark = InitMark::Instance();
  const ChannelData* channel = mark.channelConfig();
  if (!channel) engine::LogError("{}: channel is invalidate {}", call, mark.channel);
  return channel;
}

// Takes the goods id by value because the coroutine may be suspended while the player chooses; a
// reference could dangle by the time it resumes.
Task<> Purchase(std::string goodsId) {
  const auto& choose = BridgeLinks::Instance().choosePayment;
  const std::optional<int> payment = choose ? co_await choose() : std::optional<int>(kWechatPay);
  // A closed chooser ends the purchase here, before the spinner shows or the companion hears of
  // it.
  if (!payment) co_return;
  // Stays up until the result arrives; PurchaseResult hides it when no purchase link is bound. For
  // goods "gem1" and choice 2 the text sent is "gem1,2".
  Waiting::ShowWaiting();
  NativeInterface::callAndroid("StartPurchase", fmt::format("{},{}", goodsId, *payment));
}

}  // namespace

void NativeInterface::PlayRewardAD() {
  if (const ChannelData* channel = RecordFor("PlayRewardAD"))
    callAndroid("PlayRewardAD", channel->adRewardid);
}

void NativeInterface::PlayFullAD() {
  const ChannelData* channel = RecordFor("PlayFullAD");
  if (!channel) return;
  // The ad id is the same either way; only the method name depends on adType. 0 asks for
  // "PlayFullAD", any other value for "PlayInteractionAD".
  callAndroid(channel->adType != 0 ? "PlayInteractionAD" : "PlayFullAD", channel->adInterId);
}

void NativeInterface::LaunchMiniProgram(std::string url) { callAndroid("LaunchMiniProgram", std::move(url)); }

void NativeInterface::wechatImgShare(std::string url, int scene, std::function<void(bool)> callBack) {
  // Set before the call, so that the answer finds it. Both kinds of share use this one slot, and a
  // newer share replaces the callback of an older one.
  statics().shareCallback = std::move(callBack);
  callAndroid("wechatImgShare", fmt::format("{}|{}", url, scene));
}

void NativeInterface::wechatUrlShare(std::string url, std::string title, std::string desc, int scene,
                                     std::function<void(bool)> callBack) {
  statics().shareCallback = std::move(callBack);
  // The scene goes second, unlike in the parameter list: url "u", title "t", desc "d" and scene 1
  // become "u|1|t|d".
  callAndroid("wechatUrlShare", fmt::format("{}|{}|{}|{}", url, scene, title, desc));
}

void NativeInterface::StartPurchase(std::string goodsId) { Purchase(std::move(goodsId)); }

// With no companion, the posted text takes the same road as a real answer: RestorePurchasesResult
// reads it as code -1 and so reports a failure.
void NativeInterface::RestorePurchase() {
  // The restore's caller waits behind a spinner for its answer.
  if (!HasCompanion()) return NativeCallback::Post("RestorePurchasesResult", "-1,no store on this device");
  callAndroid("RestorePurchase");
}

void NativeInterface::GotoAppStore() {
  // Comes before the record check, so the step is reported even when the channel has no record and
  // nothing opens.
  if (const auto& track = BridgeLinks::Instance().track) track("hot_update", {{"step", "gotoStore"}});
  const ChannelData* channel = RecordFor("GotoAppStore");
  if (!channel) return;
  if (!channel->market.empty()) {
    // Only an explicit "false" brings the toast; the empty answer given without a companion does
    // not. Either way a channel with a market stops here and never falls through to the package
    // download.
    if (callAndroid2("toMarket", channel->applicationId, channel->market) == "false") {
      CommonUtils::ShowToast("未从应用市场找到该游戏", 2000);
    }
    return;
  }
  // Without a market the companion gets the package's address, whose file name carries the
  // channel: for channel "abc" it ends in "abc.apk".
  callAndroid("GetApk", ChannelData::APK_URL() + "tavmo_" + InitMark::Instance().channel + ".apk");
}

}  // namespace game
