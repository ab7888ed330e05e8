/*
 * Refills and spends energy against one stored time, lastUEnergyT, from which the next refill is
 * counted.
 */
#include "sandbox/rules/energy.h"

#include <algorithm>

#include "sandbox/rules/player.h"

namespace sandbox {
namespace {

constexpr int64_t kRefillSeconds = 1200;
constexpr int64_t kVipRefillSeconds = 600;

}  // namespace

bool IsVip(const Player& player, int64_t now) { return player.isForeverMember || player.membership > now; }

void Refill(Player& player, int64_t now) {
  // Moving the clock while full means that time spent at the cap earns nothing later.
  if (player.energy >= kEnergyCap) {
    player.lastUEnergyT = now;
    return;
  }
  const int64_t period = IsVip(player, now) ? kVipRefillSeconds : kRefillSeconds;
  const int64_t elapsed = now - player.lastUEnergyT;
  if (elapsed < period) return;
  // With energy 5 and 3000 seconds elapsed at 1200 a period, 2 are added and the clock moves by
  // 2400, leaving 600 to count.
  const int64_t periods = std::min<int64_t>(elapsed / period, kEnergyCap - player.energy);
  player.energy += static_cast<int>(periods);
  if (player.energy < kEnergyCap) {
    player.lastUEnergyT += periods * period;
  } else {
    player.energy = kEnergyCap;
    player.lastUEnergyT = now;
  }
}

void SpendEnergy(Player& player, int count, int64_t now) {
  if (player.energy >= kEnergyCap) player.lastUEnergyT = now;
  player.energy -= count;
}

}  // namespace sandbox
