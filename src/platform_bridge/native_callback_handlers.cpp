/*
 * Reads the text of each companion message and passes the outcome to the login, the network check,
 * the native interface's callbacks, a feature bound in BridgeLinks or a game event. The purchase
 * and restore results are parsed first and go to their link if one is bound; with none, the
 * handler itself hides the spinner and raises the event. The real-name handlers write the flag in
 * InitMark before they raise the change event, so a listener reads the new value.
 */
#include <nlohmann/json.hpp>

#include "data/init_mark.h"
#include "engine/core/log.h"
#include "framework/dialogs/waiting.h"
#include "framework/events/game_global.h"
#include "net/login/app_login_manager.h"
#include "net/network_manager.h"
#include "platform_bridge/app_manager.h"
#include "platform_bridge/bridge_links.h"
#include "platform_bridge/message_fields.h"
#include "platform_bridge/native_callback.h"
#include "platform_bridge/native_interface.h"
#include "platform_bridge/real_name_reward.h"

namespace game {
namespace {

// What a result that does not read is reported as: a failure, never a success.
constexpr int kUnreadable = -1;

// An exact match: "True", "1" and an empty message all count as no.
bool IsTrue(const std::string& message) { return message == "true"; }

}  // namespace

void NativeCallback::NetworkResp(const std::string& message) {
  InitMark& mark = InitMark::Instance();
  if (message == "false") mark.hasNetwork = false;
  // Only the handshake may bring the flag back.
  if (mark.isSDKInit) NetworkManager::Check();
}

void NativeCallback::noNetworkResp(const std::string&) {
  engine::LogInfo("noNetworkResp");
  AppLoginManager::NoNetworkConfirm();
}

void NativeCallback::UserLoginResult(const std::string& message) {
  engine::LogInfo("UserLoginResult: {}", message);
  AppLoginManager::OnSDKLogin(message);
}

void NativeCallback::RealNameShow(const std::string& message) {
  InitMark& mark = InitMark::Instance();
  // Needs the old flag, so it comes before the line that overwrites it. The reward is for the
  // change from unverified to verified; a second "true" brings none.
  if (IsTrue(message) && !mark.isRealName) GetRealNameReward();
  mark.isRealName = IsTrue(message);
  Events().OnRealNameChanged.Raise();
}

// Stores the flag and raises the event as RealNameShow does, but never asks for the reward, even
// when the flag turns true.
void NativeCallback::RealNameState(const std::string& message) {
  InitMark::Instance().isRealName = IsTrue(message);
  Events().OnRealNameChanged.Raise();
}

void NativeCallback::OnVideoComplete(const std::string& message) {
  if (const auto& complete = BridgeLinks::Instance().videoComplete) complete(message);
}

void NativeCallback::onPermission(const std::string& message) {
  NativeInterface::OnPermission(IsTrue(message));
}

void NativeCallback::OnShareComplete(const std::string& message) {
  NativeInterface::OnShareComplete(IsTrue(message));
}

void NativeCallback::LaunchMiniProgramResult(const std::string& message) {
  AppManager::LaunchMiniProgramResult(message);
}

void NativeCallback::WechatLoginResult(const std::string& message) {
  engine::LogInfo("WechatLoginResult: {}", message);
  AppLoginManager::OnWechatLoginResult(message);
}

void NativeCallback::WechatSwitchResult(const std::string& message) {
  engine::LogInfo("WechatSwitchResult: {}", message);
  AppLoginManager::OnWechatSwitchResult(message);
}

void NativeCallback::PurchaseResult(const std::string& message) {
  const std::vector<std::string> fields = SplitFields(message);
  // "gem1,0,ok" reads as code 0. "gem1,x,ok" has no decimal code and "gem1,0" is a field short, so
  // both end as a failure with the text "unreadable result".
  const std::optional<int> read = fields.size() >= 3 ? DecimalCode(fields[1]) : std::nullopt;
  if (!read) engine::LogWarning("PurchaseResult does not read: {}", message);
  const int code = read.value_or(kUnreadable);
  const std::string errMsg = read ? fields[2] : "unreadable result";
  // A bound link takes over completely: the return skips the spinner and the event below, which
  // are then the link's to handle.
  if (const auto& result = BridgeLinks::Instance().purchaseResult) return result(fields[0], code, errMsg);
  Waiting::HideWaiting();
  Events().OnPurchaseResult.Raise(fields[0], code == 0);
}

void NativeCallback::StartPurchaseFromAppStore(const std::string& message) {
  if (const auto& start = BridgeLinks::Instance().startPurchaseFromAppStore) start(message);
}

void NativeCallback::RestorePurchasesResult(const std::string& message) {
  const std::vector<std::string> fields = SplitFields(message);
  // There is no goods field here, so the code comes first: "0,done" is a success, while "done"
  // alone is a field short and fails.
  const std::optional<int> read = fields.size() >= 2 ? DecimalCode(fields[0]) : std::nullopt;
  if (!read) engine::LogWarning("RestorePurchasesResult does not read: {}", message);
  const int code = read.value_or(kUnreadable);
  const std::string errMsg = read ? fields[1] : "unreadable result";
  // As with a purchase, a bound link replaces both steps below.
  if (const auto& result = BridgeLinks::Instance().restorePurchasesResult) return result(code, errMsg);
  Waiting::HideWaiting();
  Events().OnRestorePurchaseResult.Raise(code == 0);
}

}  // namespace game
