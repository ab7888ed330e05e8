/*
 * Keeps the community group's number in one shared slot and shows it in a tip for both launch
 * calls. The number has to be set first; until then the tip holds only its label.
 */
#include "platform_bridge/app_manager.h"

#include "engine/core/singleton.h"
#include "framework/dialogs/common_tip.h"
#include "platform_bridge/native_interface.h"

namespace game {
namespace {

struct CommunityGroup {
  std::string number;
};

void ShowGroup() { CommonTip2::Show("QQ群号: " + engine::Singleton<CommunityGroup>().number); }

}  // namespace

void AppManager::SetCommunityGroup(std::string group) {
  engine::Singleton<CommunityGroup>().number = std::move(group);
}

void AppManager::LaunchMiniProgram() { ShowGroup(); }

void AppManager::LaunchCommunity() { ShowGroup(); }

void AppManager::LaunchMiniProgramResult(const std::string& message) {
  // The match is exact: an empty message opens the alert too.
  if (message != "true") NativeInterface::ShowCSAlert();
}

}  // namespace game
