#pragma once

#include "playtest/driver.h"

namespace playtest {

// Fills the open board with its right characters, by taps on cells and candidates as a player would, and lets
// the board judge. Blocked cells wait until an idiom across them is right. Throws Failure when no board is
// open, the board stops taking taps or a window stays over it.
void Solve(Driver& driver);

}  // namespace playtest
