#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>

#include "engine/task/task_state.h"

namespace engine {

// The base of all that a task can await. The scheduler polls it in one phase of each frame.
class Wait {
 public:
  enum class Phase { FixedStep, Update, EndOfFrame };
  enum class Verdict { Pending, Ready, Abandoned };

  explicit Wait(Phase phase = Phase::Update) : phase_(phase) {}
  virtual ~Wait();
  Wait(const Wait&) = delete;
  Wait& operator=(const Wait&) = delete;

  bool await_ready() { return false; }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> frame) {
    task_ = &frame.promise().state();
    if (task_->Suspend()) OnSuspended();
  }
  void await_resume() {}

 protected:
  // Abandoned unwinds the waiting task.
  virtual Verdict Poll() { return Verdict::Ready; }
  virtual void OnSuspended() { Schedule(); }
  void Schedule();
  TaskState& task() const { return *task_; }

 private:
  friend class Scheduler;

  Phase phase_;
  TaskState* task_ = nullptr;
  bool scheduled_ = false;
};

// Waits for a number of frames; none at all for zero or less.
class NextFrame final : public Wait {
 public:
  explicit NextFrame(int frames = 1);
  bool await_ready() { return Poll() == Verdict::Ready; }

 private:
  Verdict Poll() override;
  int64_t due_;
};

struct NextFixedStep final : Wait {
  NextFixedStep() : Wait(Phase::FixedStep) {}
};

// Resumes after the frame's late updates.
struct EndOfFrame final : Wait {
  EndOfFrame() : Wait(Phase::EndOfFrame) {}
};

// Gives up: unwinds the task and whoever awaits it, as if what it waited for had been destroyed.
struct Abandon final : Wait {
  void OnSuspended() override { task().Unwind(); }
};

// Waits for seconds of game time, which follows Time::scale.
class Delay final : public Wait {
 public:
  explicit Delay(double seconds);

 private:
  Verdict Poll() override;
  double due_;
};

// Waits for seconds of real time.
class RealDelay final : public Wait {
 public:
  explicit RealDelay(double seconds);

 private:
  Verdict Poll() override;
  double due_;
};

// Waits until the condition holds. It is looked at right away, then every `interval` seconds of real time.
// What the condition throws is thrown in the waiting task.
class Until final : public Wait {
 public:
  explicit Until(std::function<bool()> condition, double interval = 0);
  bool await_ready() { return condition_(); }
  void await_resume();

 private:
  Verdict Poll() override;
  std::function<bool()> condition_;
  std::exception_ptr failure_;
  double interval_;
  double due_;
};

}  // namespace engine
