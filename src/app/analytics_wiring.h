#pragma once

namespace game {

// Installs the analytics stand-ins, which keep their events in the data folder.
void WireAnalytics();

}  // namespace game
