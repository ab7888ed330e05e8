#pragma once

#include "sandbox/rules/player.h"

namespace sandbox {

// What the server grants of its own accord (a mode's end, a draw, a pack, a purchase, a gift) reaches the
// device only when it next reads the player's record. A push of the device's counters made before that
// cannot hold it, so it is laid on top of every such push until the device has read it: once per push, since
// a push replaces the counters first. A grant that the device adds to its own counters as well goes around.
void PayUnread(Player& player, const CounterPay& pay);

// Lays what is paid and not yet read over counters just taken from a push.
void KeepUnreadPay(Player& player);

// The device has read the user record (login, key info): its energy, diamonds and tips hold the pay now.
void UserRecordRead(Player& player);
// The device has read its lanterns, which the user record does not carry (the festival's state, a draw).
void FestivalCoinsRead(Player& player);

}  // namespace sandbox
