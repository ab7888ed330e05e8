/*
 * Shares a counter of job indices between the calling thread and as many helpers as there are
 * spare cores.
 */
#include "content_builder/core/parallel.h"

#include <atomic>
#include <thread>
#include <vector>

namespace content {
namespace {

// Counts over all calls, so that jobs which start jobs do not multiply the threads.
std::atomic<int> spareCores = static_cast<int>(std::thread::hardware_concurrency()) - 1;

bool TakeCore() {
  // Decrementing before looking keeps two threads from both taking the last core.
  if (--spareCores >= 0) return true;
  ++spareCores;
  return false;
}

}  // namespace

void ParallelFor(size_t count, const std::function<void(size_t)>& job) {
  std::vector<std::exception_ptr> failures(count);
  std::atomic<size_t> next = 0;
  const auto work = [&] {
    for (size_t index = next++; index < count; index = next++) {
      try {
        job(index);
      } catch (...) {
        failures[index] = std::current_exception();
        // Lower indices were already handed out and still finish, so the lowest failure does not
        // depend on timing.
        next = count;
      }
    }
  };
  std::vector<std::jthread> helpers;
  while (helpers.size() + 1 < count && TakeCore()) {
    helpers.emplace_back([&] {
      work();
      ++spareCores;
    });
  }
  work();
  // Joins the helpers, after which the failures can be read.
  helpers.clear();
  for (const std::exception_ptr& failure : failures) {
    if (failure) std::rethrow_exception(failure);
  }
}

}  // namespace content
