#pragma once

namespace game {

// The daily challenge's board rules, its finish and reward windows and its rankings, into the level screen's
// and the mode menu's links.
void WireChallengeScreen();

}  // namespace game
