/*
 * Adds server grants to a player's counters and also to a tally of what the device has not read,
 * so that the tally can be added again after a push replaces the counters.
 */
#include "sandbox/rules/unread_pay.h"

namespace sandbox {
namespace {

void AddToCounters(Player& player, const CounterPay& pay) {
  player.energy += pay.energy;
  player.diamond += pay.diamond;
  player.tipCnt += pay.tipCnt;
  player.festivalCoin += pay.festivalCoin;
}

}  // namespace

void PayUnread(Player& player, const CounterPay& pay) {
  AddToCounters(player, pay);
  CounterPay& unread = player.unread;
  unread.energy += pay.energy;
  unread.diamond += pay.diamond;
  unread.tipCnt += pay.tipCnt;
  unread.festivalCoin += pay.festivalCoin;
}

void KeepUnreadPay(Player& player) { AddToCounters(player, player.unread); }

// The festival coins stay in the tally until FestivalCoinsRead clears them.
void UserRecordRead(Player& player) {
  player.unread.energy = 0;
  player.unread.diamond = 0;
  player.unread.tipCnt = 0;
}

void FestivalCoinsRead(Player& player) { player.unread.festivalCoin = 0; }

}  // namespace sandbox
