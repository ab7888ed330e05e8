#include "engine/task/task_awaiter.h"

namespace engine {

TaskAwaiterBase::~TaskAwaiterBase() { std::erase(awaited_->awaiters_, this); }

bool TaskAwaiterBase::await_ready() const {
  return unwound() ? ifUnwound_ == IfUnwound::GoOn : awaited_->status() != TaskState::Status::Pending;
}

void TaskAwaiterBase::OnSuspended() {
  if (unwound()) return task().Unwind();
  awaited_->awaiters_.push_back(this);
}

void TaskAwaiterBase::OnTaskEnded() {
  if (!unwound()) return task().Resume();
  // Unwinding happens while things are being torn down, so one who goes on waits for a quieter moment.
  ifUnwound_ == IfUnwound::GoOn ? Schedule() : task().Unwind();
}

}  // namespace engine
