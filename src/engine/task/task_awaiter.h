/*
 * Hands the outcome of one task to another that awaits it. The base puts itself on the awaited
 * state's list when the waiting task suspends, and is called back when that task ends. The two
 * templates differ in what an unwound task means to the waiter: one unwinds along with it, the
 * other resumes with an empty or false result.
 */
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>

#include "engine/task/wait.h"

namespace engine {

template <class T>
struct TaskResult final : TaskState {
  // Kept in the state because End destroys the frame before it wakes the awaiters.
  std::optional<T> value;

  T Take() {
    RethrowFailure();
    if (!value) throw std::logic_error("a task ended without its result");
    // A copyable result stays for further takers; a move-only one goes to the first.
    if constexpr (std::is_copy_constructible_v<T>) {
      return *value;
    } else {
      return std::move(*value);
    }
  }
};

template <>
struct TaskResult<void> final : TaskState {
  void Take() { RethrowFailure(); }
};

// One task's wait for another.
class TaskAwaiterBase : public Wait {
 public:
  ~TaskAwaiterBase() override;

  bool await_ready() const;
  void OnTaskEnded();

 protected:
  enum class IfUnwound { Follow, GoOn };

  TaskAwaiterBase(std::shared_ptr<TaskState> awaited, IfUnwound ifUnwound)
      : awaited_(std::move(awaited)), ifUnwound_(ifUnwound) {}

  bool unwound() const { return awaited_->status() == TaskState::Status::Unwound; }
  template <class T>
  T Take() const {
    return static_cast<TaskResult<T>&>(*awaited_).Take();
  }

 private:
  void OnSuspended() override;

  std::shared_ptr<TaskState> awaited_;
  IfUnwound ifUnwound_;
};

template <class T>
struct TaskAwaiter final : TaskAwaiterBase {
  explicit TaskAwaiter(std::shared_ptr<TaskState> awaited)
      : TaskAwaiterBase(std::move(awaited), IfUnwound::Follow) {}
  T await_resume() const { return Take<T>(); }
};

template <class T>
struct RegardlessAwaiter final : TaskAwaiterBase {
  explicit RegardlessAwaiter(std::shared_ptr<TaskState> awaited)
      : TaskAwaiterBase(std::move(awaited), IfUnwound::GoOn) {}

  auto await_resume() const {
    if constexpr (std::is_void_v<T>) {
      Take<T>();
      return !unwound();
    } else {
      // A failure is still rethrown by Take.
      return unwound() ? std::nullopt : std::optional<T>(Take<T>());
    }
  }
};

}  // namespace engine
