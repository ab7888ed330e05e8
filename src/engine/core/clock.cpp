#include "engine/core/clock.h"

#include <cstdlib>
#include <ctime>

namespace engine {

using namespace std::chrono;

double SystemClock::Steady() const {
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

Clock::Moment SystemClock::Now() const { return floor<milliseconds>(system_clock::now()); }

seconds SystemClock::UtcOffset(Moment moment) const {
  const std::time_t time = floor<seconds>(moment).time_since_epoch().count();
  std::tm local{};
  return seconds(localtime_r(&time, &local) ? local.tm_gmtoff : 0);
}

void PinTimeZone() {
  // Unset, the zone is the system's file, which is checked again at every call; named, it is read once.
  if (std::getenv("TZ") == nullptr) setenv("TZ", ":/etc/localtime", /*overwrite=*/0);
  tzset();
}

Clock::Moment VirtualClock::Now() const {
  return start_.load() + round<milliseconds>(duration<double>(steady_.load()));
}

}  // namespace engine
