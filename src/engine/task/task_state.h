#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class TaskAwaiterBase;

// The bookkeeping of one coroutine. Its owner keeps it while it runs, and Task handles keep its outcome.
class TaskState : public std::enable_shared_from_this<TaskState> {
 public:
  enum class Status { Pending, Done, Failed, Unwound };

  virtual ~TaskState();

  // Without an owner the task belongs to the app.
  void Begin(std::coroutine_handle<> frame, Object* owner, bool isRoutine);
  void Fail(std::exception_ptr failure) { failure_ = std::move(failure); }
  void Finish();

  // Every awaiter calls this first. False means that the task was unwound instead, and that the awaiter,
  // which lived in its frame, is gone.
  [[nodiscard]] bool Suspend();
  void Resume();

  // Destroys the frame, so destructors run and later steps do not. A task that is on the call stack right now
  // goes on to its next wait first.
  void Unwind();

  Status status() const { return status_; }
  bool isRoutine() const { return isRoutine_; }
  void RethrowFailure();

 private:
  friend class TaskAwaiterBase;

  void LeaveOwner();
  void End(Status status);

  std::coroutine_handle<> frame_;
  Object* owner_ = nullptr;
  // Keeps a task alive between its owner's death and its own next wait.
  std::shared_ptr<TaskState> condemned_;
  std::vector<TaskAwaiterBase*> awaiters_;
  std::exception_ptr failure_;
  Status status_ = Status::Pending;
  bool isRoutine_ = false;
  bool running_ = true;
  bool failureSeen_ = false;
};

}  // namespace engine
