#pragma once

namespace game {

// Hands the mode menu the daily challenge's entry, the level screen the challenge's solve, and the
// player-data parse the challenge's tuned hours.
void WireChallenge();

}  // namespace game
