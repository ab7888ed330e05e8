/*
 * Derives server time from the device clock and one stored difference, and turns Unix seconds into
 * dates and text. SetServerTime records both clocks and saves their difference; ServerTime
 * subtracts it again, so server time runs on with the device clock. Server times, the difference
 * read back and times turned into dates are clamped to a fixed range.
 */
#include "framework/time/time_util.h"

#include <algorithm>
#include <charconv>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "framework/common.h"
#include "framework/time/time_pattern.h"

namespace game {
namespace {

namespace chrono = std::chrono;

constexpr char kTimeDiffKey[] = "timeDiff";
// The end of the year 9999. Times come from saves and replies, and one beyond this would overflow.
constexpr int64_t kLatestTime = 253'402'300'799;

int64_t Bounded(int64_t seconds) { return std::clamp(seconds, -kLatestTime, kLatestTime); }

chrono::milliseconds SinceUnixZero() { return Time::Instance().clock().Now().time_since_epoch(); }

struct ServerTimeFix {
  int64_t client = 0;
  int64_t server = 0;
};

}  // namespace

int64_t TimeUtil::ClientTime() { return chrono::duration_cast<chrono::seconds>(SinceUnixZero()).count(); }

double TimeUtil::UnixNow() { return chrono::duration<double>(SinceUnixZero()).count(); }

int64_t TimeUtil::ServerTime() { return ClientTime() - TimeDiff(); }

void TimeUtil::SetServerTime(int64_t serverTime) {
  const ServerTimeFix& fix = Singleton<ServerTimeFix>() = {ClientTime(), Bounded(serverTime)};
  LogInfo("client time: {}, server time: {}", fix.client, fix.server);
  // With the device at 1000 and the server at 940 this saves 60, and ServerTime() at device time
  // 1010 then gives 950.
  SetTimeDiff(fix.client - fix.server);
}

int64_t TimeUtil::ClientStartTime() { return Singleton<ServerTimeFix>().client; }

int64_t TimeUtil::ServerStartTime() { return Singleton<ServerTimeFix>().server; }

int64_t TimeUtil::TimeDiff() {
  const std::string text = Engine::Instance().preferences().GetString(kTimeDiffKey);
  const char* end = text.data() + text.size();
  int64_t seconds = 0;
  // Text with anything after the number, such as 12x, counts as 0. A number too large for 64 bits
  // leaves seconds at 0 as well.
  return std::from_chars(text.data(), end, seconds).ptr == end ? Bounded(seconds) : 0;
}

void TimeUtil::SetTimeDiff(int64_t seconds) {
  Engine::Instance().preferences().SetString(kTimeDiffKey, std::to_string(seconds));
}

DateTime TimeUtil::ToDateTime(int64_t unixTime) {
  return DateTime::At(chrono::sys_seconds(chrono::seconds(Bounded(unixTime))));
}

bool TimeUtil::IsSameDay(int64_t a, int64_t b) {
  // Compares local days, so two times an hour apart differ when local midnight lies between them.
  return ToDateTime(a).midnight() == ToDateTime(b).midnight();
}

bool TimeUtil::IsToday(int64_t unixTime) { return IsSameDay(unixTime, ServerTime()); }

std::string TimeUtil::FormatTimeString(int64_t seconds, bool withHours) {
  return FormatTime(seconds, withHours ? "HH:mm:ss" : "mm:ss");
}

std::string TimeUtil::FormatTimeString1(int64_t seconds, bool withHours) {
  return FormatTime(seconds, withHours ? "HH时mm分ss秒" : "mm分ss秒");
}

std::string TimeUtil::FormatTime(int64_t seconds, std::string_view pattern) {
  const int64_t t = std::max<int64_t>(seconds, 0);
  // 93784 seconds fill in as dd 01, HH 02, mm 03 and ss 04. The hours are taken modulo 24, so a
  // pattern without dd loses the day.
  return FillTimePattern(pattern,
                         {{"dd", t / 86400}, {"HH", t / 3600 % 24}, {"mm", t / 60 % 60}, {"ss", t % 60}});
}

std::string TimeUtil::FormatDateTime(int64_t unixTime, std::string_view pattern) {
  return ToDateTime(unixTime).Format(pattern);
}

}  // namespace game
