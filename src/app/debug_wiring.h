#pragma once

namespace game {

struct DeveloperSettings;

// The debug panel behind the settings, only for a developer who asks for it, and its test account.
void WireDebug(const DeveloperSettings& developer);

}  // namespace game
