#pragma once

#include "playtest/driver.h"

namespace playtest {

constexpr int kAllCells = 400;

// Fills the open board with its right characters, by taps on cells and candidates as a player would, and lets
// the board judge. Blocked cells wait until an idiom across them is right. Throws Failure when no board is
// open, the board stops taking taps or a window stays over it.
void Solve(Driver& driver);
// The same for at most `cells` of them, counted off as they are filled, so that a caller whom a window
// interrupted can go on where it stopped.
void SolveSome(Driver& driver, int& cells);

}  // namespace playtest
