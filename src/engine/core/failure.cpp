/*
 * Counts and logs the failures handed to it, from whichever thread, and throws for empty Refs.
 */
#include "engine/core/failure.h"

#include <atomic>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/ref.h"

namespace engine {
namespace {

std::atomic<int> failures = 0;

}  // namespace

void ReportFailure(const std::exception_ptr& failure) {
  ++failures;
  try {
    // Rethrowing is how the exception's type and text are reached, so the pointer must not be
    // null.
    std::rethrow_exception(failure);
  } catch (const std::exception& error) {
    LogError("{}: {}", kFailurePrefix, error.what());
  } catch (...) {
    LogError("{} of an unknown kind", kFailurePrefix);
  }
}

int FailureCount() { return failures; }

void ThrowEmptyRef() { throw std::logic_error("an empty Ref was used"); }

}  // namespace engine
