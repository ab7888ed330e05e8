/*
 * Lines logged on any thread are classified and queued in arrivals_ under a mutex, and Collect
 * later moves them to messages_, which is read without the lock. Both queues drop their oldest
 * line past kMaxMessage. AppendTo collects first, so that the file also gets lines still waiting.
 */
#include "framework/util/console/log_history.h"

#include <fmt/chrono.h>

#include <fstream>

#include "engine/core/failure.h"
#include "framework/common.h"

namespace game {
namespace {

LogType TypeOf(LogLevel level, std::string_view text) {
  if (level == LogLevel::Info) return LogType::Log;
  if (level == LogLevel::Warning) return LogType::Warning;
  return text.starts_with(kFailurePrefix) ? LogType::Exception : LogType::Error;
}

void KeepLatest(std::deque<LogHistory::LogInfo>& lines, LogHistory::LogInfo line) {
  lines.push_back(std::move(line));
  if (lines.size() > LogHistory::kMaxMessage) lines.pop_front();
}

}  // namespace

// capture_ is the last member, so the mutex and both queues exist before HandleLog can first be
// called and outlive the capture.
LogHistory::LogHistory(const Clock& clock)
    : clock_(clock), capture_(std::bind_front(&LogHistory::HandleLog, this), LogCapture::Mode::Overhear) {}

void LogHistory::HandleLog(LogLevel level, std::string_view text) {
  if (!collecting) return;
  LogInfo line{std::string(text), TypeOf(level, text)};
  if (line.logType == LogType::Exception) line.logString = fmt::format("[{}]{}", LocalTime(), text);
  const std::scoped_lock lock(arrivalsMutex_);
  KeepLatest(arrivals_, std::move(line));
}

std::string LogHistory::LocalTime() const {
  const Clock::Moment now = clock_.Now();
  // The offset is added first because gmtime applies none: 10:00 UTC at two hours ahead prints as
  // 12:00.
  const std::time_t local = std::chrono::system_clock::to_time_t(now + clock_.UtcOffset(now));
  return fmt::format("{:%F %T}", fmt::gmtime(local));
}

bool LogHistory::Collect() {
  const std::scoped_lock lock(arrivalsMutex_);
  if (arrivals_.empty()) return false;
  for (LogInfo& line : arrivals_) KeepLatest(messages_, std::move(line));
  arrivals_.clear();
  return true;
}

void LogHistory::AppendTo(const std::filesystem::path& file) {
  Collect();
  std::ofstream out(file, std::ios::app | std::ios::binary);
  // A line is popped only after its flush succeeds, so a failed write keeps it and all later ones.
  while (!messages_.empty() && out << messages_.front().logString << '\n' << std::flush)
    messages_.pop_front();
}

}  // namespace game
