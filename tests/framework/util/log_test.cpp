/*
 * Captures the engine's log lines and checks their time stamp, level and joined arguments.
 */
#include "framework/util/log.h"

#include "support/engine_test.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using engine::LogLevel;
using testing::Pair;
using LogTest = test::EngineTest;

TEST_F(LogTest, LinesCarryTheLocalTimeAndTheirLevel) {
  std::vector<std::pair<LogLevel, std::string>> lines;
  const engine::LogCapture capture(
      [&](LogLevel level, std::string_view text) { lines.emplace_back(level, text); });
  // Moves the clock to 9:05:03 local time, which shows that the hour is not padded while minutes
  // and seconds are.
  clock.SetNow(clock.Now() - 1h + 5min + 3s);
  Log::Warn("a", 2);
  Log::Info(nullptr);
  // Braces in an argument must come out as they are, not be read as a format.
  Log::Error(std::vector<std::string>{"{}", "b"});
  // An assert entry yields no line, so three are expected.
  Log::WriteLog(LogType::Assert, "unseen");
  EXPECT_THAT(lines, testing::ElementsAre(Pair(LogLevel::Warning, "[9:05:03] a|2"),
                                          Pair(LogLevel::Info, "[9:05:03] null"),
                                          Pair(LogLevel::Error, "[9:05:03] {}|b")));
}

}  // namespace
}  // namespace game
