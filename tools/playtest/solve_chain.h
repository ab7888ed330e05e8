#pragma once

#include "playtest/driver.h"

namespace playtest {

// Solves the idiom chain's level in play by taps on its slots and candidates, as a player would, and waits
// for the next level or the end of the run. Answers false when no chain run is open.
bool SolveChain(Driver& driver);

}  // namespace playtest
