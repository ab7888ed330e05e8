#include "platform_bridge/native_interface.h"

#include "engine/core/singleton.h"
#include "framework/events/game_global.h"

namespace game {
namespace {

struct Wiring {
  NativeInterface::Companion companion;
};

}  // namespace

void NativeInterface::SetCompanion(Companion companion) {
  engine::Singleton<Wiring>().companion = std::move(companion);
}

std::string NativeInterface::callAndroid(std::string_view method, std::optional<std::string> argument) {
  const Companion& companion = engine::Singleton<Wiring>().companion;
  return companion ? companion(method, std::move(argument)) : std::string();
}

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

}  // namespace game
