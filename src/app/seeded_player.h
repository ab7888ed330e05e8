#pragma once

#include <string_view>

namespace game {

// Starts the save as the player of a user record, for playtest's --level: what a player who came this far
// has, with the one-time guides of the first levels behind them.
void StartSaveAs(std::string_view userRecord);
// Keeps the one-time guides away for good on this device.
void SkipGuides();

}  // namespace game
