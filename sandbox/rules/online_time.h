#pragma once

#include <cstdint>
#include <functional>
#include <string>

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
// Pays one pack, or refuses when none is left today or the last one is less than `cooldown` seconds ago.
void TakeOnlinePack(Player& player, int64_t now, int cooldown);

// The cash bags for time online: a few a day, each due a while after the last was opened (or after the
// day's first look). A bag stays ready until it is opened.
inline constexpr int kOnlineBagsADay = 5;
inline constexpr int kOnlineBagSpacing = 300;

// What the bags' ledger does for them: hands out a new bag of the earn type "online" and answers its key,
// and tells whether a bag is still there to be opened.
struct BagLedger {
  std::function<std::string()> issue;
  std::function<bool(const std::string& earnID)> waiting;
};

// The day's state as the game reads it: the ready bag's key (empty for none), the bags not yet opened today
// (the ready one counted), and the seconds until the next is due.
struct OnlineBagState {
  std::string earnID;
  int left = 0;
  int64_t leftTime = 0;
};

// Brings the player's online bags up to now, handing out one that has fallen due.
OnlineBagState LookAtOnlineBags(Player& player, int64_t now, const BagLedger& ledger);

}  // namespace sandbox
