#pragma once

#include <functional>
#include <string>

#include "framework/common.h"

namespace game {

// What the debug panel is given by the app. Empty fields leave their buttons doing nothing but say so.
struct DebugSetup {
  static DebugSetup& Instance() { return Singleton<DebugSetup>(); }

  // The game server's test account, from the developer's settings.
  std::string testAccountUser;
  std::string testAccountPwd;
  // The app-update notice, which belongs to the update.
  std::function<void()> showUpdateNotice;
};

}  // namespace game
