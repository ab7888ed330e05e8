#pragma once

#include <cstdint>

namespace sandbox {

struct Player;

// The diamond pack: a few a day, each for a watched video, with a cooldown between two. The configuration
// that the game reads names the same figures.
inline constexpr int kOnlinePacksADay = 5;
inline constexpr int kOnlinePackCooldown = 600;
inline constexpr int kOnlinePackDiamonds = 10;

// A new day, in China's time, gives the day's packs again.
void RenewOnlinePacks(Player& player, int64_t now);
int OnlinePacksLeft(const Player& player);
// Pays one pack, or refuses when none is left today or the last one is too recent.
void TakeOnlinePack(Player& player, int64_t now);

}  // namespace sandbox
