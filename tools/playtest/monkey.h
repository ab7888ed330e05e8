#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>

#include "playtest/driver.h"

namespace playtest {

// The line to the game's server: up, or down in one of the ways that a network fails.
enum class Line {
  Up,
  // The server answers 503 to everything.
  Unavailable,
  // Nothing listens: every connection is refused.
  Refused,
  // Requests go unanswered until the client gives up on them.
  TimedOut,
};

struct MonkeySetup {
  uint64_t seed = 1;
  // Cuts the line to the game's server in the given way, or brings it back; empty when there is none.
  std::function<void(Line)> network;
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
