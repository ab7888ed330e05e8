#pragma once

namespace game {

// Makes the home screen the way home from the start, from a level and from the level-complete screen, and
// hands it the features that exist.
void WireHome();

}  // namespace game
