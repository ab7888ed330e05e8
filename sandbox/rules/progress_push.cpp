/*
 * Merges what a device reports into the stored player. The order of the steps matters, since the
 * tests on level and marryCnt need the stored values from before this push raises them.
 */
#include "sandbox/rules/progress_push.h"

#include <algorithm>

#include "sandbox/rules/econf.h"
#include "sandbox/rules/judge.h"
#include "sandbox/rules/tables.h"
#include "sandbox/rules/unread_pay.h"
#include "sandbox/rules/wives.h"

namespace sandbox {
namespace {

void TakeCounters(Player& stored, const ProgressPush& push) {
  stored.round = push.round;
  stored.energy = push.energy;
  stored.lastUEnergyT = push.lastUEnergyT;
  stored.tipCnt = push.tipCnt;
  stored.diamond = push.diamond;
  stored.festivalCoin = push.festivalCoin;
}

}  // namespace

void MergePush(Player& stored, const ProgressPush& push, const Tables& tables, int64_t now) {
  // Has to stand before marryCnt is raised below, or the device would never seem ahead.
  if (push.marryCnt > stored.marryCnt && push.nextWife != 0) stored.nextWife = push.nextWife;
  if (push.level >= stored.level) {
    TakeCounters(stored, push);
    // TakeCounters has just overwritten the counters outright, so the pay that the device has not
    // read is put back after it, not before.
    KeepUnreadPay(stored);
  }
  MergeJudgePush(stored, push.judge, now);
  // However high the push, the stored level stops one above kTopLevel.
  if (push.level > stored.level) stored.level = std::min(push.level, kTopLevel + 1);
  stored.roleLvl = std::max(stored.roleLvl, push.roleLvl);
  stored.houseLvl = std::max(stored.houseLvl, push.houseLvl);
  stored.marryCnt = std::max(stored.marryCnt, push.marryCnt);
  stored.fortuneGodLevel = std::max(stored.fortuneGodLevel, push.fortuneGodLevel);
  // A next bride whom the player owns by now stays: the game keeps her too, until its sedans draw another.
  for (const int wife : push.wives) {
    // Looks at the list as it grows, so a wife named twice in the push is added once.
    if (std::ranges::find(stored.wives, wife) == stored.wives.end()) AddWife(tables, stored.wives, wife);
  }
}

}  // namespace sandbox
