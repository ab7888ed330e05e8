#pragma once

namespace game {

// Lets the level screen bind the special levels and read the performer of the level under way.
void WireSpecialLevels();

}  // namespace game
