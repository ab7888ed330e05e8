#pragma once

namespace game {

// Connects the idiom puzzle to the start and to the features around the level screen.
void WirePuzzle();

}  // namespace game
