#include "engine/core/object.h"

#include <algorithm>

#include "engine/task/task_state.h"

namespace engine {

Object::~Object() { Retire(); }

void Object::Retire() {
  UnwindTasks(Unwinding::Everything);
  life_.reset();
}

void Object::UnwindTasks(Unwinding which) {
  const auto chosen = [&](const auto& task) { return which == Unwinding::Everything || task->isRoutine(); };
  // Newest first, as a stack unwinds. Each step searches afresh: a guard may end or start other tasks.
  for (;;) {
    const auto next = std::find_if(tasks_.rbegin(), tasks_.rend(), chosen);
    if (next == tasks_.rend()) return;
    std::shared_ptr(*next)->Unwind();
  }
}

}  // namespace engine
