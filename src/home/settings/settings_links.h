#pragma once

#include <functional>

#include "framework/common.h"

namespace game {

// What the settings window needs of the app. A link left empty hides its entry or does nothing.
struct SettingsLinks {
  static SettingsLinks& Instance() { return Singleton<SettingsLinks>(); }

  // Opens the privacy policy in the system's browser.
  std::function<void()> openPrivacyPolicy;
  // The developer's panel; its entry shows only when there is one.
  std::function<Task<>()> showDebug;
};

}  // namespace game
