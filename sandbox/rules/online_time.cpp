/*
 * Gives out the two daily rewards for time online, diamond packs and cash bags, from records kept
 * in the player. Both compare the stored day with today before they trust a count, and the bags
 * ask the ledger whether the last one was opened before a new one is issued.
 */
#include "sandbox/rules/online_time.h"

#include <algorithm>

#include "sandbox/rules/player.h"
#include "sandbox/rules/rankings.h"
#include "sandbox/rules/unread_pay.h"
#include "sandbox/wire/errors.h"

namespace sandbox {

void RenewOnlinePacks(Player& player, int64_t now) {
  OnlinePackRecord& packs = player.onlinePack;
  if (packs.day == DayOf(now)) return;
  packs.day = DayOf(now);
  packs.used = 0;
}

int OnlinePacksLeft(const Player& player) { return kOnlinePacksADay - player.onlinePack.used; }

void TakeOnlinePack(Player& player, int64_t now, int cooldown) {
  // Has to come first: OnlinePacksLeft reads the count without looking at its day.
  RenewOnlinePacks(player, now);
  OnlinePackRecord& packs = player.onlinePack;
  if (OnlinePacksLeft(player) <= 0) throw Refusal(errcode::kNothingDue, "无剩余次数，明日再来吧");
  // The first pack of a day skips the cooldown, even right after the last one of the day before.
  if (packs.used > 0 && now - packs.lastAt < cooldown)
    throw Refusal(errcode::kNotYet, "冷却中...请稍后再试~");
  packs.used += 1;
  packs.lastAt = now;
  PayUnread(player, {.diamond = kOnlinePackDiamonds});
}

OnlineBagState LookAtOnlineBags(Player& player, int64_t now, const BagLedger& ledger) {
  OnlineBagRecord& bags = player.onlineBags;
  if (bags.day != DayOf(now)) bags = {.day = DayOf(now), .dueAt = now + kOnlineBagSpacing};
  if (!bags.earnID.empty() && !ledger.waiting(bags.earnID)) {
    // Opened: the next one counts from now.
    bags.earnID.clear();
    bags.dueAt = now + kOnlineBagSpacing;
  }
  if (bags.earnID.empty() && bags.given < kOnlineBagsADay && now >= bags.dueAt) {
    bags.earnID = ledger.issue();
    bags.given += 1;
  }
  const bool ready = !bags.earnID.empty();
  // A ready bag is already counted in `given`, so it is added back: two given with one still ready
  // leaves 5 - 2 + 1 = 4.
  OnlineBagState state{.earnID = bags.earnID, .left = kOnlineBagsADay - bags.given + (ready ? 1 : 0)};
  if (!ready && state.left > 0) state.leftTime = std::max<int64_t>(bags.dueAt - now, 0);
  return state;
}

}  // namespace sandbox
