/*
 * Checks server time, kept as a stored offset from the device's clock, and the texts made from
 * durations and dates. Setting the server's time writes the offset to the preferences, and each
 * later reading applies it to the virtual clock.
 */
#include "framework/time/time_util.h"

#include <limits>

#include "support/engine_test.h"

namespace game {
namespace {

using TimeUtilTest = test::EngineTest;

// The start of 3 March 2026 in China, fourteen hours after the virtual clock's start.
constexpr int64_t kMidnight = 1'772'467'200;

TEST_F(TimeUtilTest, TheServersClockDecidesWhatTodayIsEvenAfterARestart) {
  EXPECT_EQ(TimeUtil::ServerTime(), kMidnight - 14 * 3600);
  EXPECT_FALSE(TimeUtil::IsToday(kMidnight));
  // The offset is client minus server: the clock stands 50400 s before midnight and the server 5 s
  // after it, hence -50405.
  TimeUtil::SetServerTime(kMidnight + 5);
  EXPECT_EQ(engine().preferences().GetString("timeDiff"), "-50405");

  // Whole seconds count: 10.9 s add 10, and with the 5 from before that makes 15.
  clock.Advance(10.9);
  StartEngine();
  EXPECT_EQ(TimeUtil::ServerTime(), kMidnight + 15);
  EXPECT_TRUE(TimeUtil::IsToday(kMidnight + 86399));
  EXPECT_FALSE(TimeUtil::IsToday(kMidnight - 1));
}

TEST_F(TimeUtilTest, NonsenseFromOutsideDoesNoHarm) {
  // Empty, trailing letters, and a number too large for 64 bits: each counts as no offset.
  for (const char* garbled : {"", "12x", "99999999999999999999"}) {
    engine().preferences().SetString("timeDiff", garbled);
    EXPECT_EQ(TimeUtil::ServerTime(), TimeUtil::ClientTime()) << garbled;
  }
  TimeUtil::SetServerTime(std::numeric_limits<int64_t>::min());
  EXPECT_FALSE(TimeUtil::IsToday(std::numeric_limits<int64_t>::max()));
}

TEST_F(TimeUtilTest, WritesDurationsAndDates) {
  // Without hours, 3700 s lose their full hour and leave 01:40. With them, 25 hours wrap to 01.
  // Days do not wrap, so 120 stays 120.
  const std::pair<std::string, const char*> cases[] = {
      {TimeUtil::FormatTimeString(-5, false), "00:00"},
      {TimeUtil::FormatTimeString(3700, false), "01:40"},
      {TimeUtil::FormatTimeString(25 * 3600, true), "01:00:00"},
      {TimeUtil::FormatTimeString1(3725, true), "01时02分05秒"},
      {TimeUtil::FormatTimeString1(3725, false), "02分05秒"},
      {TimeUtil::FormatTime(90061, "倒计时：dd天HH小时mm分"), "倒计时：01天01小时01分"},
      {TimeUtil::FormatTime(120 * 86400 + 7, "dd ss ss"), "120 07 07"},
      {TimeUtil::FormatDateTime(kMidnight - 1, "yyyy-MM-dd HH:mm:ss"), "2026-03-02 23:59:59"},
      {TimeUtil::FormatDateTime(kMidnight, "yyyy年MM月dd日"), "2026年03月03日"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

}  // namespace
}  // namespace game
