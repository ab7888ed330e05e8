/*
 * Rebuilds a player's progress for a chosen level by taking the requirements from the rank table
 * and replaying weddings until their number is met. The level is set first because each draw of a
 * bride depends on it.
 */
#include "sandbox/rules/seed.h"

#include <algorithm>

#include "sandbox/rules/econf.h"
#include "sandbox/rules/player.h"
#include "sandbox/rules/tables.h"
#include "sandbox/rules/unread_pay.h"
#include "sandbox/rules/wives.h"

namespace sandbox {
namespace {

constexpr int kAmpleEnergy = 200;
constexpr int kAmpleTips = 99;
constexpr int kAmpleIngots = 9999;

}  // namespace

void SeedAtLevel(Player& player, const Tables& tables, int level, Random& random) {
  player.level = std::clamp(level, 1, kTopLevel);
  player.round = 0;
  const RankRow due = tables.RankAt(player.level).value_or(RankRow{});
  player.roleLvl = std::max(1, due.hero);
  player.houseLvl = std::max(1, due.house);
  player.wives.clear();
  player.marryCnt = 0;
  player.nextWife = DrawNextWife(tables, player.wives, player.level, random);
  while (player.marryCnt < due.wives) Marry(player, tables, random);
  // Set after the weddings, which can themselves add energy or hints, so the final amounts are
  // exactly these.
  player.energy = kAmpleEnergy;
  player.tipCnt = kAmpleTips;
  player.diamond = kAmpleIngots;
  // The seeded record is the device's save as well: nothing in it is unread.
  UserRecordRead(player);
  player.unlockedLevel = 0;
  player.secret.clear();
}

}  // namespace sandbox
