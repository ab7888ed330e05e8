#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/time/date_time.h"

namespace game {

// The device's and the server's time in Unix seconds, and the text forms of times and durations.
class TimeUtil {
 public:
  static int64_t ClientTime();
  // With the fraction of a second.
  static double UnixNow();

  static int64_t ServerTime();
  static void SetServerTime(int64_t serverTime);
  // Both clocks at the last SetServerTime of this run; 0 until then.
  static int64_t ClientStartTime();
  static int64_t ServerStartTime();
  // How far the device's clock is ahead of the server's. It is saved, so it holds offline too.
  static int64_t TimeDiff();
  static void SetTimeDiff(int64_t seconds);

  static DateTime ToDateTime(int64_t unixTime);
  static bool IsSameDay(int64_t a, int64_t b);
  // By the server's clock, in the local time zone.
  static bool IsToday(int64_t unixTime);

  // In all of these, a negative duration reads as 0, and the units above the largest one shown are dropped.
  // "01:02:03" or "02:03".
  static std::string FormatTimeString(int64_t seconds, bool withHours);
  // "01时02分03秒" or "02分03秒".
  static std::string FormatTimeString1(int64_t seconds, bool withHours);
  // Fills in dd, HH, mm and ss.
  static std::string FormatTime(int64_t seconds, std::string_view pattern);

  // Fills in yyyy, MM, dd, HH, mm and ss with the local time.
  static std::string FormatDateTime(int64_t unixTime, std::string_view pattern);
};

}  // namespace game
