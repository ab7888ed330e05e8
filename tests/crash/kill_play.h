#pragma once

#include <cstdint>
#include <filesystem>

namespace game {

// The child of the kill test: starts the game on `folder`, writes one line to `report`, the progress that it
// started with as JSON, then plays everything the game offers, as a player in a hurry, until it is killed.
// Start N comes N hours of the game's clock after the first, which makes a player at level 80.
[[noreturn]] void PlayUntilKilled(const std::filesystem::path& folder, bool offline, uint64_t seed, int start,
                                  int report);

}  // namespace game
