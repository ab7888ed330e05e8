#pragma once

#include <coroutine>
#include <memory>
#include <string_view>
#include <type_traits>

#include "engine/task/task_awaiter.h"

namespace engine {

// A coroutine that starts at once and runs to its first wait. Dropping the handle lets it run on.
//
// A member coroutine of an Object belongs to that object, and so does a free one whose first parameter is a
// reference to an Object; any other belongs to the app. When the owner dies, the task and the tasks awaiting
// it are unwound: destructors run, later steps do not. A failure goes to whoever awaits, or else to the log.
template <class T = void>
class Task {
 public:
  explicit Task(std::shared_ptr<TaskState> state) : state_(std::move(state)) {}

  bool pending() const { return state_->status() == TaskState::Status::Pending; }
  // Ran to its end, well or badly.
  bool done() const { return !pending() && state_->status() != TaskState::Status::Unwound; }
  // The value of a task that is done; throws what it threw.
  T result() const {
    if (!done()) throw std::logic_error("the task has no result");
    return static_cast<TaskResult<T>&>(*state_).Take();
  }

  TaskAwaiter<T> operator co_await() const { return TaskAwaiter<T>(state_); }
  const std::shared_ptr<TaskState>& state() const { return state_; }

 private:
  std::shared_ptr<TaskState> state_;
};

// A task of a component that also stops when the component's node goes inactive, and that does not start on
// an inactive one.
class Routine : public Task<> {
 public:
  using Task::Task;
};

// Remembers a task in order to stop it later. Unlike a stored Task, it does not hold back the report of a
// failure.
class TaskHandle {
 public:
  TaskHandle() = default;
  template <class T>
  TaskHandle(const Task<T>& task) : state_(task.state()) {}

  bool pending() const {
    const auto state = state_.lock();
    return state && state->status() == TaskState::Status::Pending;
  }
  void Stop() const {
    if (const auto state = state_.lock()) state->Unwind();
  }

 private:
  std::weak_ptr<TaskState> state_;
};

// For a caller that must go on even if `task` is unwound: `co_await Regardless(task)` answers the result as
// an optional, or for a Task<> whether it ran to its end.
template <class T>
RegardlessAwaiter<T> Regardless(const Task<T>& task) {
  return RegardlessAwaiter<T>(task.state());
}

namespace detail {

template <class T>
class PromiseBase {
 public:
  struct Final : std::suspend_always {
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> frame) const noexcept {
      frame.promise().state().Finish();
    }
  };

  Final final_suspend() const noexcept { return {}; }
  void unhandled_exception() { result_->Fail(std::current_exception()); }
  TaskState& state() const { return *result_; }

 protected:
  std::shared_ptr<TaskResult<T>> result_ = std::make_shared<TaskResult<T>>();
};

template <class T>
struct ReturningPromise : PromiseBase<T> {
  void return_value(T value) { this->result_->value.emplace(std::move(value)); }
};

template <>
struct ReturningPromise<void> : PromiseBase<void> {
  void return_void() {}
};

template <class T>
constexpr bool kOwnsItsValue = !std::is_reference_v<T> && !std::is_same_v<T, std::string_view>;

template <class T, class First = int, class... Rest>
class TaskPromise : public ReturningPromise<T> {
  static_assert((kOwnsItsValue<Rest> && ...) && !std::is_same_v<First, std::string_view>,
                "a coroutine outlives its caller's arguments: take them by value");

 public:
  TaskPromise() = default;
  TaskPromise(std::remove_reference_t<First>& first, Rest&...) {
    using Self = std::remove_cvref_t<First>;
    if constexpr (std::is_reference_v<First> && !std::is_empty_v<Self>) {
      static_assert(std::is_base_of_v<Object, Self>,
                    "only an Object can own a coroutine: no capturing lambdas, and other arguments by value");
      owner_ = const_cast<Self*>(&first);
    }
  }

  Task<T> get_return_object() {
    this->result_->Begin(std::coroutine_handle<TaskPromise>::from_promise(*this), owner_, false);
    return Task<T>(this->result_);
  }
  std::suspend_never initial_suspend() const { return {}; }

 private:
  Object* owner_ = nullptr;
};

template <class Host, class... Rest>
class RoutinePromise : public ReturningPromise<void> {
  static_assert((kOwnsItsValue<Rest> && ...),
                "a coroutine outlives its caller's arguments: take them by value");

 public:
  struct Start : Wait {
    explicit Start(bool allowed) : allowed(allowed) {}
    bool await_ready() const { return allowed; }
    void OnSuspended() override { task().Unwind(); }
    bool allowed;
  };

  RoutinePromise(Host& host, Rest&...) : host_(host) {}

  Routine get_return_object() {
    result_->Begin(std::coroutine_handle<RoutinePromise>::from_promise(*this), &host_, true);
    return Routine(result_);
  }
  Start initial_suspend() const { return Start(host_.node().activeInHierarchy()); }

 private:
  Host& host_;
};

}  // namespace detail
}  // namespace engine

template <class T, class... Parameters>
struct std::coroutine_traits<engine::Task<T>, Parameters...> {
  using promise_type = engine::detail::TaskPromise<T, Parameters...>;
};

template <class Host, class... Parameters>
struct std::coroutine_traits<engine::Routine, Host&, Parameters...> {
  using promise_type = engine::detail::RoutinePromise<Host, Parameters...>;
};
