#pragma once

#include "playtest/driver.h"

namespace playtest {

// Fills the question line of the open poem duel with its right characters, by taps on slots and candidates as
// a player would, and waits until the level is passed. Answers false when no poem level is open; throws
// Failure when it stops taking taps.
bool SolvePoem(Driver& driver);

}  // namespace playtest
