#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// Calls into the phone's companion layer: a method name, at most one text, a text back. Only the calls
// that the login makes are here. Without a companion every call answers the empty text, as on a desktop.
class NativeInterface {
 public:
  using Companion = std::function<std::string(std::string_view method, std::optional<std::string> argument)>;

  // For the app, or a test, on a device that has one.
  static void SetCompanion(Companion companion);
  static std::string callAndroid(std::string_view method, std::optional<std::string> argument = std::nullopt);

  // Says "正在登录账号" on the loading screen; the record comes back through the login's OnSDKLogin.
  static void SDKLogin();
  // The result comes back through the login's OnWechatLoginResult.
  static void WechatLogin();
  // The result comes back through the login's OnWechatSwitchResult.
  static void WechatSwitchUser(std::string userId);
  static bool IsWxAppInstalled();
  static void TrackerRegister();
  static void TrackerLogin();
  static std::string getIMEI();
  // Empty on this platform.
  static std::string ReqIDFA() { return {}; }
};

}  // namespace game
