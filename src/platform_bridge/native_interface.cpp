/*
 * Sends calls to the phone's companion through one stored function; nearly all methods end in
 * callAndroid with a method name and perhaps a text. SetCompanion comes before Startkup, which
 * asks the companion for the channel, and Startkup before SDKInit, which sends that channel's
 * record. Some answers are the returned text. Others come later as messages: a permission or share
 * callback waits in statics until OnPermission or OnShareComplete calls it.
 */
#include "platform_bridge/native_interface.h"

#include <nlohmann/json.hpp>

#include "data/channel_data.h"
#include "data/const_val.h"
#include "data/init_mark.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "framework/events/game_global.h"
#include "framework/util/common_utils.h"
#include "platform_bridge/native_callback.h"

namespace game {
namespace {

// An empty function here is what "no companion" means; HasCompanion and callAndroid both test for
// it.
struct BridgeCompanionSlot {
  NativeInterface::Companion companion;
};

}  // namespace

void NativeInterface::SetCompanion(Companion companion) {
  engine::Singleton<BridgeCompanionSlot>().companion = std::move(companion);
}

bool NativeInterface::HasCompanion() {
  return static_cast<bool>(engine::Singleton<BridgeCompanionSlot>().companion);
}

std::string NativeInterface::callAndroid(std::string_view method, std::optional<std::string> argument) {
  const Companion& companion = engine::Singleton<BridgeCompanionSlot>().companion;
  // The empty answer makes yes-or-no questions such as ReqIsHaveRecord come out as no, since they
  // compare it with "true".
  return companion ? companion(method, std::move(argument)) : std::string();
}

std::string NativeInterface::callAndroid2(std::string_view method, const std::string& first,
                                          const std::string& second) {
  return callAndroid(method, first + "\n" + second);
}

// An iPhone's bridge starts the same way, but is no Android one.
void NativeInterface::Startkup() {
  // Reads the platform, which therefore has to be set before this runs. Any value but iOS counts
  // as Android, a desktop's too.
  InitMark::Instance().isAndroid = InitMark::Instance().platform != GameDefines::PlatformName::iOS;
  Node& node = engine::Scene::Instance().root().AddChild("NativeCallback");
  statics().receiver = node.Add<NativeCallback>();
  // Overwrites whatever channel was set before, with the empty text if there is no companion.
  InitMark::Instance().channel = getChannel();
}

std::string NativeInterface::getChannel() { return callAndroid("getChannel"); }

void NativeInterface::ReqNetWork() { callAndroid("ReqNetWork"); }

void NativeInterface::SDKInit() {
  const InitMark& mark = InitMark::Instance();
  const ChannelData* channel = mark.channelConfig();
  if (!channel) {
    engine::LogError("channel is invalidate {}", mark.channel);
    return;
  }
  // nlohmann reads a list of key and value pairs as an object, so the companion gets one JSON text
  // with four named fields, which fits the single argument callAndroid takes.
  const Json record = {{"adType", channel->adType},
                       {"adAppId", channel->adid},
                       {"wechatAppID", channel->wxid},
                       {"gameID", channel->gameid}};
  callAndroid("SDKInit", record.dump());
}

void NativeInterface::CheckPermission(std::function<void(bool)> callBack) {
  // Stored before the request goes out, so that the answer finds this callback and not the one of
  // an earlier check.
  statics().permissionCallback = std::move(callBack);
  // Nobody would answer, and the start would wait for good.
  if (!HasCompanion()) return NativeCallback::Post("onPermission", "true");
  callAndroid("CheckPermission");
}

bool NativeInterface::ReqIsHaveRecord() { return callAndroid("ReqIsHaveRecord") == "true"; }

void NativeInterface::SDKLogin() {
  Events().OnLoadingState.Raise(-1, "正在登录账号");
  callAndroid("SDKLogin");
}

void NativeInterface::WechatLogin() { callAndroid("WechatLogin"); }

void NativeInterface::WechatSwitchUser(std::string userId) {
  callAndroid("WechatSwitchUser", std::move(userId));
}

bool NativeInterface::IsWxAppInstalled() { return callAndroid("IsWxAppInstalled") == "true"; }

void NativeInterface::TrackerRegister() { callAndroid("TrackerRegister"); }

void NativeInterface::TrackerLogin() { callAndroid("TrackerLogin"); }

std::string NativeInterface::getIMEI() { return callAndroid("getIMEI"); }

void NativeInterface::checkUserRealNameAuth() { callAndroid("checkUserRealNameAuth"); }

void NativeInterface::tryStartRealNameAuth() { callAndroid("tryStartRealNameAuth"); }

void NativeInterface::showRealNameView() {
  if (InitMark::Instance().isRealName) return CommonUtils::ShowToast("已完成实名认证", 2000);
  callAndroid("showRealNameView");
}

void NativeInterface::ShowCSAlert() { callAndroid("ShowCSAlert"); }

void NativeInterface::ShowLoading() {
  // A flag, not a count: two ShowLoading calls send one request, and a single HideLoading ends
  // both. A hide with nothing shown sends nothing.
  if (statics().isLoading) return;
  statics().isLoading = true;
  callAndroid("ShowLoading");
}

void NativeInterface::HideLoading() {
  if (!statics().isLoading) return;
  statics().isLoading = false;
  callAndroid("HideLoading");
}

void NativeInterface::RegisterIapHandlerFromAppStore() { engine::LogInfo("RegisterIapHandlerFromAppStore"); }

void NativeInterface::OnPermission(bool suc) {
  // An answer that comes before any check was made is dropped; calling an empty std::function
  // would throw.
  if (statics().permissionCallback) statics().permissionCallback(suc);
}

void NativeInterface::OnShareComplete(bool suc) {
  if (statics().shareCallback) statics().shareCallback(suc);
}

}  // namespace game
