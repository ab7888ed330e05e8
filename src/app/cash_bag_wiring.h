#pragma once

namespace game {

// Hands the cash bags to the player's data, the board, the level's end, the home screen, the login and the
// shared request wrapper.
void WireCashBags();

}  // namespace game
