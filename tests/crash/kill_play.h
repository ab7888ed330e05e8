#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace game {

// What a child of the kill test goes for from the home screen, so that kills can be aimed there.
enum class KillAim { Anywhere, Mode, Purchase, CashBag };

// The child of the kill test: starts the game on `folder`, writes one line to `report`, the progress that it
// started with as JSON, then plays everything the game offers, as a player in a hurry, until it is killed;
// with an aim, it goes mostly there. It names each thing it goes on to do on a line of its own.
// Start N comes N hours of the game's clock after the first, which makes a player at level 80.
[[noreturn]] void PlayUntilKilled(const std::filesystem::path& folder, bool offline, uint64_t seed, int start,
                                  KillAim aim, int report);

// The aim that a thing the child names belongs to: Anywhere for levels, rank-ups and the rest.
KillAim AimOf(const std::string& named);

}  // namespace game
