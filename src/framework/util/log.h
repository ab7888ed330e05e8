#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace game {

enum class LogType { Error, Assert, Warning, Log, Exception };

// The engine's log with the local time in front. Several values, or a vector of texts, are joined with "|".
class Log {
 public:
  template <class... Values>
  static void Info(const Values&... values) {
    WriteLog(LogType::Log, Text(std::vector<std::string>{Text(values)...}));
  }
  template <class... Values>
  static void Warn(const Values&... values) {
    WriteLog(LogType::Warning, Text(std::vector<std::string>{Text(values)...}));
  }
  template <class... Values>
  static void Error(const Values&... values) {
    WriteLog(LogType::Error, Text(std::vector<std::string>{Text(values)...}));
  }
  static void WriteLog(LogType type, std::string_view message);

 private:
  static std::string Text(const std::vector<std::string>& texts);
  template <class T>
  static std::string Text(const T& value) {
    if constexpr (std::is_null_pointer_v<T>) {
      return "null";
    } else {
      return fmt::format("{}", value);
    }
  }
};

}  // namespace game
