/*
 * Turns the signed number of a draw into a kind and an amount, and picks what the two other sedans
 * show. It keeps no state; chance comes from the generator passed in.
 */
#include "home/recruit/marry_rules.h"

#include <algorithm>

namespace game::marry {
namespace {

constexpr int kLeastEnergy = -199;
constexpr int kMostEnergy = -100;
constexpr int kEnergyBase = 100;
constexpr int kTips = 5;
constexpr size_t kDecoys = 2;

// The consolation shown beside a consolation, so that the player sees what else there was.
int PartnerOf(int prize) {
  switch (prize) {
    case kOneEnergy: return kTwoEnergy;
    case kTwoEnergy: return kOneEnergy;
    case -5: return -3;
    case -3: return -5;
    default: return 0;
  }
}

int PickFrom(const std::vector<int>& ids, engine::Random& random) {
  // The list must not be empty; Decoys checks that before calling.
  return ids[static_cast<size_t>(random.Int(0, static_cast<int>(ids.size())))];
}

}  // namespace

PrizeKind KindOf(int prize) {
  if (prize > 0) return PrizeKind::Wife;
  if (prize >= kLeastEnergy && prize <= kMostEnergy) return PrizeKind::Energy;
  return PrizeKind::Tips;
}

// The minus applies before the remainder: -102 gives 102 % 100 = 2, and -100 gives 0.
int Amount(int prize) { return KindOf(prize) == PrizeKind::Energy ? -prize % kEnergyBase : kTips; }

std::vector<int> Decoys(int prize, const DecoyPool& pool, engine::Random& random) {
  std::vector<int> decoys;
  if (prize <= 0) {
    if (const int partner = PartnerOf(prize)) decoys.push_back(partner);
    // Owned companions serve only when no unmet one is left.
    if (!pool.unmet.empty()) {
      decoys.push_back(PickFrom(pool.unmet, random));
    } else if (!pool.met.empty()) {
      decoys.push_back(PickFrom(pool.met, random));
    }
  }
  for (const int filler : {kOneEnergy, kTwoEnergy}) {
    // For -101 with both pools empty, the partner -102 is already there, so only -101 is added.
    if (decoys.size() < kDecoys && std::ranges::find(decoys, filler) == decoys.end())
      decoys.push_back(filler);
  }
  random.Shuffle(decoys);
  return decoys;
}

}  // namespace game::marry
