/*
 * Converts between moments, wall-clock times and text. Moments get the local offset added, and
 * Parse checks its result by formatting it again.
 */
#include "framework/time/date_time.h"

#include <iomanip>
#include <sstream>

#include "engine/core/time.h"
#include "framework/time/time_pattern.h"

namespace game {

namespace chrono = std::chrono;

DateTime DateTime::At(Moment moment) {
  // The offset is asked for this very moment, since a zone can have another one in summer.
  return DateTime(LocalTime(moment.time_since_epoch() + engine::Time::Instance().clock().UtcOffset(moment)));
}

DateTime DateTime::Now() { return At(engine::Time::Instance().clock().Now()); }

std::optional<DateTime> DateTime::Parse(const std::string& text) {
  std::tm fields{};
  std::istringstream(text) >> std::get_time(&fields, "%Y-%m-%d %H:%M:%S");
  // The tm struct counts years from 1900 and months from 0. Here 2024-02-30 runs over into
  // 2024-03-01.
  const DateTime parsed(
      chrono::local_days(chrono::year(fields.tm_year + 1900) / (fields.tm_mon + 1) / fields.tm_mday) +
      chrono::hours(fields.tm_hour) + chrono::minutes(fields.tm_min) + chrono::seconds(fields.tm_sec));
  // Writing it out again refuses half a text and 30 February alike.
  return parsed.Format(kFullPattern) == text ? std::optional(parsed) : std::nullopt;
}

std::string DateTime::Format(std::string_view pattern) const {
  return FillTimePattern(
      pattern,
      {{"yyyy", year()}, {"MM", month()}, {"dd", day()}, {"HH", hour()}, {"mm", minute()}, {"ss", second()}});
}

}  // namespace game
