#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>

#include "playtest/driver.h"

namespace playtest {

struct MonkeySetup {
  uint64_t seed = 1;
  // Makes the game's server unreachable (false) and reachable again (true); empty when there is none.
  std::function<void(bool reachable)> network;
  // Why the monkey may not play this game; empty when it may.
  std::string refusal;
  // Where the picture of a trap goes.
  std::filesystem::path pictures = ".";
};

// Plays `actions` seeded random actions as a careless player would: taps, mostly on controls, drags, pauses,
// minimising and network outages. After them it prints what it did. Throws Failure, naming the seed and the
// action and leaving a screenshot, at a screen that a player cannot leave and at a failed task.
void PlayMonkey(Driver& driver, int actions, const MonkeySetup& setup, std::ostream& output);

}  // namespace playtest
