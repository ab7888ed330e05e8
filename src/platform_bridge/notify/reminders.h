#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform_bridge/notify/local_notification.h"

namespace game {

// When to remind the player, worked out from plain values so that any hour can be tried.
struct Reminders {
  // Energy full, refilling a point each `recoverSeconds`: none when it is full already or will be within half
  // a minute.
  static std::optional<LocalReminder> Energy(int energy, int maxEnergy, int64_t recoverSeconds,
                                             int64_t lastUEnergyT, int64_t serverTime, DateTime localNow);
  // Study: at 20:00 on the first evening more than a day away, then 2, 6, 14 and 29 days after it.
  static std::vector<LocalReminder> Study(DateTime localNow);
  // The Unix time of the local midnight that ends the day of `unixTime`.
  static int64_t NextMidnight(int64_t unixTime);
};

}  // namespace game
