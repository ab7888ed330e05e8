#pragma once

#include <vector>

#include "engine/core/random.h"

namespace game::marry {

// What a draw gives: above 0 a companion, -199 to -100 energy, any other value of 0 or less five hints.
enum class PrizeKind { Wife, Energy, Tips };

// Before the first tap the window holds no draw.
inline constexpr int kNotDrawn = -2147483648;
inline constexpr int kOneEnergy = -101;
inline constexpr int kTwoEnergy = -102;

PrizeKind KindOf(int prize);
// The energy of an energy prize; 5 for hints.
int Amount(int prize);

// The companions a decoy may show: those the player could still meet, and those already met.
struct DecoyPool {
  std::vector<int> unmet;
  std::vector<int> met;
};

// The two values the other sedans show. A companion prize is flanked by one and two energy; a consolation by
// its partner and a companion. Whatever is missing is made up with one and two energy, and the pair comes in
// a random order.
std::vector<int> Decoys(int prize, const DecoyPool& pool, engine::Random& random);

}  // namespace game::marry
