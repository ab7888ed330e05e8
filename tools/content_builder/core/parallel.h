#pragma once

#include <cstddef>
#include <functional>

namespace content {

// Runs job(0) to job(count - 1) on all cores. After a failure no more jobs start, and the failure of the
// lowest index is rethrown, so the same sources always give the same error.
void ParallelFor(size_t count, const std::function<void(size_t)>& job);

}  // namespace content
