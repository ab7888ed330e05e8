/*
 * Works out when local reminders fall due, from the plain values passed in. Study reminders count
 * in whole days from the device's wall time, while energy counts in seconds from the server's
 * clock and adds the result to the local time. NextMidnight goes through local time and back to
 * Unix seconds, so it depends on the engine clock's zone offset.
 */
#include "platform_bridge/notify/reminders.h"

#include <array>
#include <chrono>

#include "engine/core/time.h"
#include "framework/time/time_util.h"

namespace game {
namespace {

namespace chrono = std::chrono;

constexpr int64_t kLeastEnergyDelay = 30;
constexpr int kStudyHour = 20;
constexpr std::array kStudyDays{1, 3, 7, 15, 30};
constexpr int kStudyId = 1000;
constexpr char kStudyMessage[] = "一日学一日功，一日不学十日空。快来学成语吧！";

// A wall time to Unix seconds, with the zone's offset at about that moment.
int64_t UnixOf(chrono::local_seconds local) {
  // The offset is looked up twice because it depends on the moment sought. At UTC+8, local 00:00
  // is first read as 00:00 UTC, then moved to 16:00 the day before; the offset in force at that
  // moment gives the result, which matters near a clock change.
  const engine::Clock& clock = engine::Time::Instance().clock();
  const chrono::sys_seconds guess(local.time_since_epoch());
  const chrono::sys_seconds first = guess - clock.UtcOffset(guess);
  return (guess - clock.UtcOffset(first)).time_since_epoch().count();
}

}  // namespace

std::optional<LocalReminder> Reminders::Energy(int energy, int maxEnergy, int64_t recoverSeconds,
                                               int64_t lastUEnergyT, int64_t serverTime, DateTime localNow) {
  if (energy >= maxEnergy) return std::nullopt;
  const int64_t missing = maxEnergy - energy;
  // With 3 of 5 points, 300 seconds a point, the last refill at 1000 and the server at 1100, the
  // delay is 1000 + 600 - 1100 = 500 seconds.
  const int64_t delay = lastUEnergyT + missing * recoverSeconds - serverTime;
  if (delay <= kLeastEnergyDelay) return std::nullopt;
  return LocalReminder{.id = 1,
                       .fireDate = localNow + chrono::seconds(delay),
                       .title = "体力满了",
                       .message = "您的体力已满，快来答成语吧！"};
}

std::vector<LocalReminder> Reminders::Study(DateTime localNow) {
  const DateTime tomorrow = localNow + chrono::days(1);
  DateTime base(tomorrow.midnight() + chrono::hours(kStudyHour));
  // At 19:00 on Monday the base is Tuesday 20:00; at exactly 20:00 it moves to Wednesday.
  if (tomorrow >= base) base = base + chrono::days(1);
  std::vector<LocalReminder> reminders;
  reminders.reserve(kStudyDays.size());
  for (const int day : kStudyDays) {
    // Each id is 1000 plus its day, 1001 to 1030, so the five stay distinct from each other and
    // from energy's 1.
    reminders.push_back({.id = kStudyId + day,
                         .fireDate = base + chrono::days(day - 1),
                         .title = "",
                         .message = kStudyMessage});
  }
  return reminders;
}

int64_t Reminders::NextMidnight(int64_t unixTime) {
  return UnixOf(chrono::local_seconds(TimeUtil::ToDateTime(unixTime).midnight() + chrono::days(1)));
}

}  // namespace game
