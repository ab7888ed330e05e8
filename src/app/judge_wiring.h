#pragma once

namespace game {

// Lets the player's data load, take and import the judge quiz's state, the progress push carry its counters,
// and the home badge see whether games are left.
void WireJudge();

}  // namespace game
