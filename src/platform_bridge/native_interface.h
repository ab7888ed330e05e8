#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "framework/common.h"

namespace game {

class NativeCallback;

// Calls into the phone's companion layer: a method name, at most one text, a text back. Answers that come
// later arrive as messages to NativeCallback. Without a companion every call answers the empty text, as on a
// desktop, and the permission check is answered "true" on the next frame, so that the start goes on.
class NativeInterface {
 public:
  using Companion = std::function<std::string(std::string_view method, std::optional<std::string> argument)>;

  struct Statics {
    Ref<NativeCallback> receiver;
    bool isLoading = false;
    // Each holds the last one given; an answer leaves it in place.
    std::function<void(bool)> permissionCallback;
    std::function<void(bool)> shareCallback;
  };
  static Statics& statics() { return Singleton<Statics>(); }

  // For the app, or a test, on a device that has one.
  static void SetCompanion(Companion companion);
  static bool HasCompanion();
  static std::string callAndroid(std::string_view method, std::optional<std::string> argument = std::nullopt);
  // The market jump, which alone takes two texts; they go out joined by a line break.
  static std::string callAndroid2(std::string_view method, const std::string& first,
                                  const std::string& second);

  // Marks the run as Android, makes the receiver and reads the channel.
  static void Startkup();
  static std::string getChannel();
  static void ReqNetWork();
  // Logs and sends nothing when the channel has no record.
  static void SDKInit();
  static void CheckPermission(std::function<void(bool)> callBack);
  static bool ReqIsHaveRecord();

  // Says "正在登录账号" on the loading screen; the record comes back through the login's OnSDKLogin.
  static void SDKLogin();
  static void WechatLogin();
  static void WechatSwitchUser(std::string userId);
  static bool IsWxAppInstalled();
  static void TrackerRegister();
  static void TrackerLogin();
  static std::string getIMEI();

  static void checkUserRealNameAuth();
  static void tryStartRealNameAuth();
  // Only a toast for a player already verified.
  static void showRealNameView();

  // These two log and do nothing when the channel has no record.
  static void PlayRewardAD();
  static void PlayFullAD();
  static void ShowCSAlert();
  static void ShowLoading();
  static void HideLoading();
  static void LaunchMiniProgram(std::string url);
  static void wechatImgShare(std::string url, int scene, std::function<void(bool)> callBack);
  static void wechatUrlShare(std::string url, std::string title, std::string desc, int scene,
                             std::function<void(bool)> callBack);
  // Lets the player choose how to pay, then asks the companion; the result comes as a message.
  static void StartPurchase(std::string goodsId);
  // Always answers, through the restore's message: with no companion, a failure on the next frame.
  static void RestorePurchase();
  // Logs and does nothing when the channel has no record.
  static void GotoAppStore();

  // Empty on this platform.
  static std::string ReqIDFA() { return {}; }
  static std::string ReqLocalData() { return {}; }
  static std::string GetLegacyWebSave() { return {}; }
  static void PresentRate() {}
  static void ClearUserData() {}
  static void ReqNoNetwork() {}
  static void AskNotiPermi() {}
  static void ScheduleLocalNoti(const std::string&) {}
  static void RemoveIapHandlerFromAppStore() {}
  static void InitAdvertisement(const std::string&, const std::string&) {}
  static void RegisterIapHandlerFromAppStore();

  // From the receiver.
  static void OnPermission(bool suc);
  static void OnShareComplete(bool suc);
};

}  // namespace game
