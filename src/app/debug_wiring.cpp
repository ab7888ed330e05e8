#include "app/debug_wiring.h"

#include "app/debug/debug_layer.h"
#include "app/debug/debug_setup.h"
#include "app/debug/developer_settings.h"
#include "framework/dialogs/update_notice_panel.h"
#include "home/settings/settings_links.h"

namespace game {

void WireDebug(const DeveloperSettings& developer) {
  DebugSetup& setup = DebugSetup::Instance();
  setup.testAccountUser = developer.testAccount.user;
  setup.testAccountPwd = developer.testAccount.password;
  setup.showUpdateNotice = [] { UpdateNoticePanel::Show(); };
  if (!developer.debugPanel) return;
  SettingsLinks::Instance().showDebug = []() -> Task<> {
    // Not awaited: the settings go on while the panel opens, and every tap opens one more.
    DebugLayer::Show();
    co_return;
  };
}

}  // namespace game
