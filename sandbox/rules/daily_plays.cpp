/*
 * Counts a mode's plays, moving the record to the current day before plays are counted or spent.
 */
#include "sandbox/rules/daily_plays.h"

#include <algorithm>
#include <string>

#include "sandbox/rules/rankings.h"
#include "sandbox/wire/errors.h"

namespace sandbox {

int DailyPlays::ExtrasLeft(const Player& player) const {
  const auto bought = player.modePlays.find(std::to_string(mode));
  // Extras used are not reset with the day, so unused ones carry over: 3 bought and 2 used leave 1
  // tomorrow as well.
  return std::max(0, (bought == player.modePlays.end() ? 0 : bought->second) - extrasUsed);
}

void DailyPlays::Refresh(int64_t now) {
  if (day == DayOf(now)) return;
  day = DayOf(now);
  used = 0;
}

int DailyPlays::Left(const Player& player, int64_t now) {
  Refresh(now);
  return std::max(0, perDay - used) + ExtrasLeft(player);
}

void DailyPlays::Spend(const Player& player, int64_t now, std::string_view refusal) {
  Refresh(now);
  if (used < perDay)
    ++used;
  else if (ExtrasLeft(player) > 0)
    ++extrasUsed;
  else
    throw Refusal(errcode::kNothingDue, std::string(refusal));
}

}  // namespace sandbox
