#pragma once

#include <cstdint>
#include <string_view>

#include "sandbox/rules/player.h"

namespace sandbox {

// A side mode's plays: so many a day, then those the player bought with a video (counted per mode in
// `Player::modePlays`) and has not used yet.
struct DailyPlays {
  int mode = 0;
  int perDay = 0;
  // The day (DayOf) that `used` belongs to.
  int64_t day = 0;
  int used = 0;
  int extrasUsed = 0;

  int Left(const Player& player, int64_t now);
  // Takes one, the day's own first; without one it refuses with the text.
  void Spend(const Player& player, int64_t now, std::string_view refusal);

 private:
  int ExtrasLeft(const Player& player) const;
  void Refresh(int64_t now);
};

}  // namespace sandbox
