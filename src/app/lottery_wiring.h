#pragma once

namespace game {

// The daily lottery behind the home screen and the announcement board, and the festival's draw and lantern
// double behind the home screen, the level and the level-complete screen.
void WireLottery();

}  // namespace game
