#include <nlohmann/json.hpp>

#include <charconv>

#include "data/init_mark.h"
#include "data/local_setting.h"
#include "data/player_data.h"
#include "data/sync_local.h"
#include "framework/events/game_global.h"
#include "framework/time/time_util.h"
#include "framework/util/common_utils.h"
#include "framework/util/log.h"
#include "net/login/app_login_manager.h"
#include "net/login/login_record.h"
#include "net/requests/login.h"
#include "platform_bridge/analytics.h"

namespace game {
namespace {

constexpr char kTestDeviceKey[] = "testDeviceId";

// Null once the client is gone.
Task<std::shared_ptr<HttpContext>> Answer(std::shared_ptr<HttpContext> sent) {
  if (sent) co_await sent->WaitForResponseAsync();
  co_return sent;
}

bool Succeeded(const std::shared_ptr<HttpContext>& context) {
  return context && context->code == ResponseCode::OK;
}

// The record under "data", when the reply has one.
const Json* Record(const HttpContext& context) {
  const auto found = context.response->find("data");
  return found != context.response->end() && found->is_object() ? &*found : nullptr;
}

Requets::BasicLogin PullRequest() {
  const InitMark& mark = InitMark::Instance();
  Requets::BasicLogin request;
  request.userId = mark.userId;
  request.platform = mark.platform;
  request.abType = mark.abType;
  request.isRealName = mark.isRealName;
  request.distinctID = mark.isNativeApp ? AnalyticsSdk::Instance().DistinctId() : std::string();
  return request;
}

void TakeAccount(const Json& record) {
  PlayerData& player = PlayerData::Instance();
  if (const auto loginAt = record.find("loginAt"); loginAt != record.end() && loginAt->is_number_integer()) {
    TimeUtil::SetServerTime(loginAt->get<int64_t>());
  }
  InitMark::Instance().userName = LoginRecord::TextOf(record, "name");
  if (const auto uid = LoginRecord::TextOf(record, "uid")) {
    std::from_chars(uid->data(), uid->data() + uid->size(), player.uid);
  }
  LocalSetting::Instance().set_fakeID(player.GetFakeUid());
}

void SyncBookAndEvent(PlayerData& player) {
  player.SyncIdiomBook();
  player.SyncNewYearData();
}

// False when the record is malformed; what came before the fault stays applied.
bool Apply(const Json& record) {
  const SyncLocal::ClosedGate applying;
  PlayerData& player = PlayerData::Instance();
  try {
    if (const std::optional<std::string> wrong = PlayerData::Implausible(record)) throw JsonError(*wrong);
    TakeAccount(record);
    // After a switch the device's book and event progress are the old account's: the kept account is read
    // before anything goes out.
    const bool switched = AppLoginManager::MustPullFirst();
    if (switched) {
      player.ForgetWordBook();
    } else {
      SyncBookAndEvent(player);
    }
    if (GameGlobal::Instance().isGaming && player.level != 1) {
      player.ParseUserDataInGame(&record, true);
    } else {
      player.ParseUserData(&record, true);
    }
    if (switched) SyncBookAndEvent(player);
  } catch (const JsonError& fault) {
    Log::Error("update userdata from server fail: ", fault.what());
    return false;
  }
  Events().OnResyncFromServer.Raise();
  return true;
}

}  // namespace

Task<bool> AppLoginManager::SyncUserDataToServer() {
  Log::Info("start sync user to server");
  LoginRecord::Say("同步用户数据");
  const std::shared_ptr<HttpContext> context = co_await Answer(LoginRecord::Progress().Send());
  if (!context || context->code < 0) {
    Log::Info("sync user data fail!");
    co_return false;
  }
  SyncLocal::SetDataChanged(false);
  Log::Info(context->code == ResponseCode::OK ? "start sync user to server 1"
                                              : "start sync user to server 2");
  co_return true;
}

Task<bool> AppLoginManager::UpdateUserDataFromServer() {
  LoginRecord::Say("同步到用户数据");
  Log::Info("start update userdata from server");
  const std::shared_ptr<HttpContext> context = co_await Answer(PullRequest().Send());
  const Json* record = Succeeded(context) ? Record(*context) : nullptr;
  if (!record) {
    Log::Info("update userdata from server fail");
    co_return false;
  }
  Log::Warn("UpdateUserDataFromServer:" + context->responseTxt);
  if (!Apply(*record)) co_return false;
  // What the device held was the old account's; nothing of it waits to be pushed.
  if (MustPullFirst()) SyncLocal::SetDataChanged(false);
  SetMustPullFirst(false);
  Log::Info("update userdata from server success");
  co_return true;
}

Task<> AppLoginManager::TrySyncKeyInfo() {
  // A change made while the reply is on its way, a promotion say, is newer than the reply: it is sent, and
  // the server asked again. Changes that keep coming win over the reply, and the next sync carries them.
  constexpr int kRounds = 3;
  for (int round = 0; round < kRounds; ++round) {
    // The reply replaces the counters, so what the server has not heard of yet goes first.
    if (SyncLocal::DataChanged() && !MustPullFirst()) co_await SyncUserDataToServer();
    const uint64_t changesBefore = SyncLocal::Changes();
    Requets::KeyInfo request;
    request.uid = PlayerData::Instance().GetUidStr();
    const std::shared_ptr<HttpContext> context = co_await Answer(request.Send());
    if (!Succeeded(context)) {
      CommonUtils::ShowToast("请求失败" + (context ? context->error : std::string()), 1000);
      co_return;
    }
    if (SyncLocal::Changes() != changesBefore) continue;
    Log::Info(context->responseTxt);
    try {
      PlayerData::Instance().ParseUserData(Record(*context), false);
    } catch (const JsonError& fault) {
      Log::Error("keyInfo: ", fault.what());
    }
    co_return;
  }
  Log::Info("keyInfo: the device changed during every reply; its own counters stay");
}

void AppLoginManager::RegisterAnalyticsUser(const PlayerData& player) {
  AnalyticsSdk& sdk = AnalyticsSdk::Instance();
  const InitMark& mark = InitMark::Instance();
  sdk.Login(std::to_string(player.uid));
  sdk.SetSuperProperties({{"uid", player.uid}});
  sdk.SetUserProperties({{"uid", player.uid},
                         {"name", player.name.value_or("")},
                         {"authed", player.isAuth},
                         {"lvl", player.level},
                         {"platform", mark.platform},
                         {kTestDeviceKey, sdk.TestDeviceId().value_or("")},
                         {"isNew", mark.isNew ? "true" : "false"},
                         {"brivexChannel", mark.brivexChannel}});
  if (player.createAt == 0) return;
  sdk.SetUserPropertiesOnce({{"createTime", TimeUtil::FormatDateTime(player.createAt, "yyyy-MM-dd HH:mm:ss")},
                             {"createAt", player.createAt}});
}

}  // namespace game
