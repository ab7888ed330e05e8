#pragma once

namespace game {

// Lets the one-time guides take their events at the end of the start.
void WireGuides();

}  // namespace game
