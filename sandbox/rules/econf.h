#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

#include "sandbox/rules/event.h"

namespace sandbox {

// The spring event's goals, which the progress sync keeps to.
inline constexpr int kNianGoal = 10;
inline constexpr int kFireworksGoal = 100;
inline constexpr int kTopLevel = 11400;
// What one festival draw costs.
inline constexpr int kFestivalDrawCost = 10;
// What a confirmed real name pays, once an account.
inline constexpr int kRealNameIngots = 20;

inline constexpr int kDiamondLevelStart = 16;

// The server-tuned configuration. It opens what the game's defaults keep shut, each at its own level so that
// a player meets them one at a time. `origin` is the server's root, for the board's picture, `shop` the
// offers that the game lists, `onlinePackCooldown` the seconds between two diamond packs and
// `diamondLevelStart` the first level that can be a gold level. `autoLevelStart`, when above 0, is the last
// level taken from the table before the game makes its own.
nlohmann::json Econf(Event event, const std::string& origin, const nlohmann::json& shop,
                     int onlinePackCooldown, int diamondLevelStart, int autoLevelStart);

// The companions whom the lottery may bring, in the order its preview shows them.
const std::vector<int>& LotteryWives();

// The festival's prizes, in the order its draw shows them.
nlohmann::json FestivalPrizes();

}  // namespace sandbox
