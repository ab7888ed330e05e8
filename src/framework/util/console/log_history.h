#pragma once

#include <atomic>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "framework/util/log.h"

namespace game {

// The latest lines of the log, from all threads. Only the main thread may call it.
class LogHistory {
 public:
  static constexpr size_t kMaxMessage = 100;

  struct LogInfo {
    std::string logString;
    LogType logType;
    // On the console; 0 until it is first shown.
    float height = 0;
  };

  explicit LogHistory(const engine::Clock& clock);

  // Lines logged while this is off are not kept.
  std::atomic<bool> collecting = true;

  // Oldest first, as of the last Collect.
  std::deque<LogInfo>& messages() { return messages_; }
  // Takes in the lines that have arrived, and answers whether there were any.
  bool Collect();
  // Moves the lines to the end of the file. Those that cannot be written stay.
  void AppendTo(const std::filesystem::path& file);

 private:
  void HandleLog(engine::LogLevel level, std::string_view text);
  std::string LocalTime() const;

  const engine::Clock& clock_;
  std::deque<LogInfo> messages_;
  // Kept apart, so that no lock is held while drawing, which may itself log.
  std::mutex arrivalsMutex_;
  std::deque<LogInfo> arrivals_;
  engine::LogCapture capture_;
};

}  // namespace game
