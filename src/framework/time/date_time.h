/*
 * Holds a local wall-clock time in milliseconds and derives the calendar and clock readings from
 * it. The date comes from the time rounded down to midnight, and the hour, minute and second from
 * what remains after it. No zone is stored, so sums and comparisons work on the wall reading
 * alone.
 */
#pragma once

#include <chrono>
#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// What the calendar and the clock on the player's wall read.
class DateTime {
 public:
  using Moment = std::chrono::sys_time<std::chrono::milliseconds>;
  using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

  // The form that Parse reads.
  static constexpr char kFullPattern[] = "yyyy-MM-dd HH:mm:ss";

  // Takes a time that is already local; At is the one that adds the offset.
  explicit DateTime(LocalTime time) : time_(time) {}
  static DateTime At(Moment moment);
  static DateTime Now();
  static std::optional<DateTime> Parse(const std::string& text);

  // Rounds down, not toward zero: one hour before 1970 began gives 31 December 1969, and
  // timeOfDay() is then 23 hours.
  std::chrono::local_days midnight() const { return std::chrono::floor<std::chrono::days>(time_); }
  std::chrono::year_month_day date() const { return std::chrono::year_month_day(midnight()); }
  int year() const { return static_cast<int>(date().year()); }
  int month() const { return static_cast<int>(static_cast<unsigned>(date().month())); }
  int day() const { return static_cast<int>(static_cast<unsigned>(date().day())); }
  int hour() const { return static_cast<int>(timeOfDay().hours().count()); }
  int minute() const { return static_cast<int>(timeOfDay().minutes().count()); }
  int second() const { return static_cast<int>(timeOfDay().seconds().count()); }

  // Fills in yyyy, MM, dd, HH, mm and ss.
  std::string Format(std::string_view pattern) const;

  DateTime operator+(std::chrono::milliseconds span) const { return DateTime(time_ + span); }
  // Negative when the argument is the later one.
  std::chrono::milliseconds operator-(const DateTime& earlier) const { return time_ - earlier.time_; }
  auto operator<=>(const DateTime&) const = default;

 private:
  std::chrono::hh_mm_ss<std::chrono::milliseconds> timeOfDay() const {
    return std::chrono::hh_mm_ss(time_ - midnight());
  }

  LocalTime time_;
};

}  // namespace game
