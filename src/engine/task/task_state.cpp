#include "engine/task/task_state.h"

#include <utility>

#include "engine/core/failure.h"
#include "engine/task/scheduler.h"
#include "engine/task/task.h"

namespace engine {

TaskState::~TaskState() {
  if (failure_ && !failureSeen_) ReportFailure(failure_);
}

void TaskState::Begin(std::coroutine_handle<> frame, Object* owner, bool isRoutine) {
  frame_ = frame;
  isRoutine_ = isRoutine;
  owner_ = owner ? owner : &Scheduler::Instance();
  owner_->tasks_.push_back(shared_from_this());
  // A retired owner would not unwind it before the members that it uses are gone.
  if (!owner_->life()) Unwind();
}

void TaskState::Finish() { End(failure_ ? Status::Failed : Status::Done); }

bool TaskState::Suspend() {
  running_ = false;
  if (!condemned_) return true;
  End(Status::Unwound);
  return false;
}

void TaskState::Resume() {
  running_ = true;
  frame_.resume();
}

void TaskState::Unwind() {
  if (status_ != Status::Pending) return;
  if (!running_) return End(Status::Unwound);
  condemned_ = shared_from_this();
  LeaveOwner();
}

void TaskState::RethrowFailure() {
  failureSeen_ = true;
  if (failure_) std::rethrow_exception(failure_);
}

void TaskState::LeaveOwner() {
  if (Object* owner = std::exchange(owner_, nullptr)) std::erase(owner->tasks_, shared_from_this());
}

void TaskState::End(Status status) {
  const auto self = shared_from_this();
  status_ = status;
  condemned_.reset();
  LeaveOwner();
  std::exchange(frame_, nullptr).destroy();
  // One at a time: waking an awaiter can destroy the others, which then take themselves off the list.
  while (!awaiters_.empty()) {
    TaskAwaiterBase* awaiter = awaiters_.front();
    awaiters_.erase(awaiters_.begin());
    awaiter->OnTaskEnded();
  }
}

}  // namespace engine
