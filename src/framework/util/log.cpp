/*
 * Each message gets the local time in front, with only minutes and seconds padded, as in
 * "[9:05:03] text", and goes to the engine's log at the level that fits its type.
 */
#include "framework/util/log.h"

#include <fmt/ranges.h>

#include "engine/core/log.h"
#include "framework/time/date_time.h"

namespace game {

void Log::WriteLog(LogType type, std::string_view message) {
  const DateTime now = DateTime::Now();
  const std::string line =
      fmt::format("[{}:{:02}:{:02}] {}", now.hour(), now.minute(), now.second(), message);
  switch (type) {
    case LogType::Error:
    // Exceptions share the Error level with plain errors.
    case LogType::Exception: return engine::WriteLog(engine::LogLevel::Error, line);
    case LogType::Warning: return engine::WriteLog(engine::LogLevel::Warning, line);
    case LogType::Log: return engine::WriteLog(engine::LogLevel::Info, line);
    // Asserts are dropped without a trace.
    case LogType::Assert: return;
  }
}

std::string Log::Text(const std::vector<std::string>& texts) {
  return texts.empty() ? "null" : fmt::format("{}", fmt::join(texts, "|"));
}

}  // namespace game
