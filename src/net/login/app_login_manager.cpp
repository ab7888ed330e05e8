/*
 * Takes a login from its start to synced progress. An app that is not native goes straight to push
 * and pull; a native one asks the server to log in first, with an identity that the companion's
 * record has put into InitMark. When that identity is still lacking, one coroutine asks the
 * companion and polls a flag in the shared statics, while the companion's answer runs the login in
 * another and raises the flag at its end. A stored mark decides whether local progress may go out
 * before the account is pulled.
 */
#include "net/login/app_login_manager.h"

#include <nlohmann/json.hpp>

#include "data/init_mark.h"
#include "data/player_data.h"
#include "data/sync_local.h"
#include "engine/engine.h"
#include "framework/events/game_global.h"
#include "framework/json/json_extensions.h"
#include "framework/util/log.h"
#include "net/login/login_record.h"
#include "platform_bridge/analytics.h"
#include "platform_bridge/native_interface.h"

namespace game {
namespace {

constexpr char kPullFirstKey[] = "login_pull_first";

// The companion is asked again while online; offline the attempt is over.
void AskCompanionAgain() {
  if (InitMark::Instance().hasNetwork) {
    NativeInterface::SDKLogin();
  } else {
    // Ends the wait in TryCallServer, which watches nothing but this flag.
    AppLoginManager::statics().sdkLoginResult = true;
  }
}

void TakeIdentity(const Json& record) {
  InitMark& mark = InitMark::Instance();
  mark.isSDKLogin = true;
  mark.userId = LoginRecord::TextOf(record, "uniqueId").value_or("");
  mark.userImg = LoginRecord::TextOf(record, "userImg");
  // TextOf gives a JSON true and the string "true" the same text, so both count; a missing member
  // compares unequal and gives false.
  mark.isRealName = LoginRecord::TextOf(record, "isRealName") == "true";
  mark.userName = LoginRecord::TextOf(record, "userName");
  mark.brivexChannel = LoginRecord::TextOf(record, "brivexChannel").value_or("");
}

Requets::AppLogin LoginRequest() {
  const InitMark& mark = InitMark::Instance();
  Requets::AppLogin request;
  // The record goes in first, so that the values set below win over its members of the same name.
  // What is not set below survives from it, such as `idfa` on Android.
  if (const auto& record = AppLoginManager::statics().userInfoJson) LoginRecord::CopyInto(*record, request);
  request.userId = mark.userId;
  request.platform = mark.platform;
  request.abType = mark.abType;
  request.distinctID = AnalyticsSdk::Instance().DistinctId();
  if (mark.isAndroid) {
    request.channel = mark.channel;
    request.imei = NativeInterface::getIMEI();
  } else {
    request.idfa = NativeInterface::ReqIDFA();
  }
  return request;
}

// Pushes what changed, then pulls when the push went through or the caller asks for it. A switched account
// is pulled before anything is pushed to it.
Task<bool> Synchronise(bool forceUpdate, bool forcePush) {
  const bool pullFirst = AppLoginManager::MustPullFirst();
  const bool pushDue = !pullFirst && (forcePush || SyncLocal::DataChanged());
  bool pushed = false;
  if (pushDue) pushed = co_await AppLoginManager::SyncUserDataToServer();
  // With nothing due and nothing forced this returns true without a pull; after a failed push it
  // returns false. `forceUpdate` pulls even when the push failed.
  if (!pushed && !forceUpdate && !pullFirst) co_return !pushDue;
  if (!co_await AppLoginManager::UpdateUserDataFromServer()) co_return false;
  AppLoginManager::RegisterAnalyticsUser(PlayerData::Instance());
  NativeInterface::TrackerLogin();
  co_return true;
}

}  // namespace

Task<> AppLoginManager::TryCallServer(bool forceUpdate) {
  const InitMark& mark = InitMark::Instance();
  if (!mark.isNativeApp) {
    Log::Info("before test login");
    co_await TestUserLogin(forceUpdate);
  } else if (mark.isSDKLogin) {
    co_await AppUserLogin(forceUpdate, false);
  } else {
    // Cleared before the companion is asked, so that an answer to this call cannot be wiped out.
    // `forceUpdate` plays no part on this path: OnSDKLogin chooses its own from the uid.
    statics().sdkLoginResult = false;
    NativeInterface::SDKLogin();
    co_await Until([] { return statics().sdkLoginResult; }, LoginRecord::kCompanionPoll);
  }
}

Task<> AppLoginManager::OnSDKLogin(std::string userInfo) {
  const std::shared_ptr<const Json> record = userInfo.empty() ? nullptr : LoginRecord::ParseOrNull(userInfo);
  // The signature of the record stays out of the log.
  Log::Info("sdk info: " +
            (record ? LoginRecord::ForLog(*record) : std::to_string(userInfo.size()) + " bytes"));
  if (record) statics().userInfoJson = record;
  if (!record || !LoginRecord::TextOf(*record, "uniqueId")) {
    AskCompanionAgain();
    co_return;
  }
  TakeIdentity(*record);
  // A uid of 0 stands for a device without an account yet, and then the pull is made even if the
  // push fails.
  co_await AppUserLogin(PlayerData::Instance().uid == 0, true);
  // Raised whatever the login returned, since the waiting coroutine must go on after a failure
  // too.
  statics().sdkLoginResult = true;
}

Task<bool> AppLoginManager::AppUserLogin(bool forceUpdate, bool forcePush) {
  LoginRecord::Say("开始登录游戏");
  // Read before the sync, because the pull may fill in the uid; the change from 0 to another value
  // is what reports a registration below.
  const int oldId = PlayerData::Instance().uid;
  Log::Info("app login begin");
  const std::shared_ptr<HttpContext> context = LoginRequest().Send();
  if (context) co_await context->WaitForResponseAsync();
  bool synced = false;
  if (!context || context->code == ResponseCode::TIMEOUT) {
    LoginRecord::Say("登录失败，请检查网络");
    Log::Info("app login network error");
  } else if (context->code != ResponseCode::OK) {
    Log::Info("app login failed");
    LoginRecord::Say("登录失败");
  } else {
    const Json& reply = *context->response;
    // The type is checked before the read, as get<bool> throws on another type; a missing or
    // non-boolean member counts as false.
    InitMark::Instance().isNew =
        reply.contains("isNew") && reply["isNew"].is_boolean() && reply["isNew"].get<bool>();
    Log::Warn("isNew:", InitMark::Instance().isNew);
    LoginRecord::Say("游戏登录成功");
    synced = co_await Synchronise(forceUpdate, forcePush);
  }
  if (oldId == 0 && PlayerData::Instance().uid != 0) NativeInterface::TrackerRegister();
  co_return synced;
}

Task<> AppLoginManager::TestUserLogin(bool forceUpdate) {
  if (SyncLocal::DataChanged() && !MustPullFirst()) {
    if (!co_await SyncUserDataToServer() && !forceUpdate) co_return;
  }
  co_await UpdateUserDataFromServer();
}

void AppLoginManager::OnWechatSwitchResult(std::string result) {
  Log::Info("OnWechatSwitchResult:" + result);
  statics().WechatSwithResult = std::move(result);
}

void AppLoginManager::NoNetworkConfirm() {
  // The field is emptied before the call, so a callback runs once and may store a new one that
  // stays.
  if (auto callback = std::exchange(statics().noNetworkCallback, nullptr)) callback();
}

bool AppLoginManager::MustPullFirst() { return Engine::Instance().preferences().GetInt(kPullFirstKey) == 1; }

void AppLoginManager::SetMustPullFirst(bool must) {
  Preferences& prefs = Engine::Instance().preferences();
  if (must) {
    prefs.SetInt(kPullFirstKey, 1);
  } else {
    prefs.DeleteKey(kPullFirstKey);
  }
}

}  // namespace game
