#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "framework/common.h"
#include "framework/json/json_fields.h"

namespace game {

class PlayerData;

// What the login needs of features built above it. One left empty is skipped.
struct LoginLinks {
  struct JudgeState {
    int remainCount = 0;
    int64_t typoLastAt = 0;
    int localPassedCount = 0;
  };

  static LoginLinks& Instance() { return Singleton<LoginLinks>(); }

  // The judge quiz's counters, which go out with the player's progress.
  std::function<JudgeState()> judgeState;
  // The cash bags learn that the account is bound to WeChat; the login waits for them.
  std::function<Task<>()> wechatBound;
};

// Logs the player in through the phone's companion and the game server, and keeps the device's progress and
// the account in step: the local progress is pushed, then the account is pulled. Also binds WeChat and
// switches to the account that WeChat is bound to.
class AppLoginManager {
 public:
  struct Statics {
    // A companion login has finished, well or not.
    bool sdkLoginResult = false;
    // The companion's latest login record.
    std::shared_ptr<const Json> userInfoJson;
    std::function<void()> noNetworkCallback;
    // Empty while waiting for the companion.
    std::string WechatLoginResult;
    std::string WechatSwithResult;
  };
  static Statics& statics() { return Singleton<Statics>(); }

  // The entry point of a login, on the first handshake and whenever the network returns.
  static Task<> TryCallServer(bool forceUpdate);
  // The companion's login record, as JSON text.
  static Task<> OnSDKLogin(std::string userInfo);
  // The server login proper. True when it and the sync that was due went through.
  static Task<bool> AppUserLogin(bool forceUpdate, bool forcePush);
  // Without a companion.
  static Task<> TestUserLogin(bool forceUpdate);
  static Task<bool> SyncUserDataToServer();
  static Task<bool> UpdateUserDataFromServer();
  // After a purchase and the like.
  static Task<> TrySyncKeyInfo();
  static Task<bool> WechatLogin();
  static void OnWechatLoginResult(std::string result) { statics().WechatLoginResult = std::move(result); }
  static void OnWechatSwitchResult(std::string result);
  static void NoNetworkConfirm();
  static void RegisterAnalyticsUser(const PlayerData& player);
  static void SetupAdvertisement(const std::string&) {}

  // After a switch of account the local progress is another account's: nothing is pushed until the new
  // account has been pulled. Kept over a restart.
  static bool MustPullFirst();
  static void SetMustPullFirst(bool must);
};

}  // namespace game
