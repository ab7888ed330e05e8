#pragma once

#include <string_view>

namespace game::LocalStorage {

// The server time, as decimal text, at which the challenge last said that energy ran out.
inline constexpr std::string_view ChallengeNoEnergyTip = "ChallengeNoEnergyTip";
inline constexpr std::string_view WatchHintVideo = "WatchHintVideo";
// What such a key reads as when it was never set.
inline constexpr std::string_view NullValue = "null";

}  // namespace game::LocalStorage
