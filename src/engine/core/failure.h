#pragma once

#include <exception>

namespace engine {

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
