#include "engine/task/scheduler.h"

#include <algorithm>
#include <utility>

namespace engine {

Scheduler::~Scheduler() {
  Retire();
  UnwindWaitingTasks();
}

void Scheduler::UnwindWaitingTasks() {
  for (const auto& waits : waits_) {
    // NOLINTNEXTLINE(modernize-loop-convert): an unwound task may add waits, which would invalidate iterators
    for (size_t i = 0; i < waits.size(); ++i) {
      if (waits[i]) waits[i]->task().Unwind();
    }
  }
}

void Scheduler::Run(Wait::Phase phase) {
  std::vector<Wait*>& waits = WaitsOf(phase);
  // Waits added meanwhile are polled next time.
  // NOLINTNEXTLINE(modernize-loop-convert): adding them would invalidate iterators
  for (size_t i = 0, count = waits.size(); i < count; ++i) {
    if (!waits[i]) continue;
    const Wait::Verdict verdict = waits[i]->Poll();
    if (verdict == Wait::Verdict::Pending || !waits[i]) continue;

    Wait& wait = *std::exchange(waits[i], nullptr);
    wait.scheduled_ = false;
    verdict == Wait::Verdict::Ready ? wait.task().Resume() : wait.task().Unwind();
  }
  std::erase(waits, nullptr);
}

void Scheduler::Add(Wait& wait) {
  wait.scheduled_ = true;
  WaitsOf(wait.phase_).push_back(&wait);
}

void Scheduler::Remove(Wait& wait) { *std::ranges::find(WaitsOf(wait.phase_), &wait) = nullptr; }

}  // namespace engine
