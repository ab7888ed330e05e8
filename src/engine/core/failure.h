#pragma once

#include <exception>
#include <string_view>

namespace engine {

// How the log line of a reported failure begins.
inline constexpr std::string_view kFailurePrefix = "unhandled failure";

// Logs a failure that no caller is left to handle.
void ReportFailure(const std::exception_ptr& failure);

// How many failures have been reported so far. A player never sees them, so the test tools watch this.
int FailureCount();

// Runs game code on the engine's behalf: a failure ends that call, not the frame.
template <class Call>
void Contain(Call&& call) {
  try {
    call();
  } catch (...) {
    ReportFailure(std::current_exception());
  }
}

}  // namespace engine
