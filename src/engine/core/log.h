#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// Safe to call from any thread. Lines go to standard error unless a LogCapture diverts them.
void WriteLog(LogLevel level, std::string_view text);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

// Hands every line to `sink` for as long as it lives. The sink must not log.
class LogCapture {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  // Whether the lines are kept from standard error.
  enum class Mode { Divert, Overhear };

  explicit LogCapture(Sink sink, Mode mode = Mode::Divert);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

 private:
  friend void WriteLog(LogLevel, std::string_view);
  Sink sink_;
  Mode mode_;
};

}  // namespace engine
