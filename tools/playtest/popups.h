#pragma once

#include "playtest/driver.h"

namespace playtest {

// The level screen is up with a level on it and takes taps.
bool BoardIsUp();

// What a level's end and the home may bring up before the way on (an ad card, a video offer, a confirmation,
// a reward, a cash bag, a preview), declined or taken as a player in a hurry would, with `pause` seconds
// before each look. Stops at the first look that finds none of them.
void ClearPopups(Driver& driver, double pause);

}  // namespace playtest
