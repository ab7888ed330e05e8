/*
 * Decides when suspended tasks may go on. The timed waits fix a due moment on construction, from
 * the frame count, the game clock or the real clock, and Poll compares that clock with it.
 */
#include "engine/task/wait.h"

#include "engine/core/time.h"
#include "engine/task/scheduler.h"

namespace engine {
namespace {

Wait::Verdict ReadyIf(bool ready) { return ready ? Wait::Verdict::Ready : Wait::Verdict::Pending; }

bool Reached(double now, double due) { return now + Time::kTolerance >= due; }

}  // namespace

Wait::~Wait() {
  // Unwinding a task destroys its frame and this wait with it, so the scheduler must forget it
  // here.
  if (scheduled_) Scheduler::Instance().Remove(*this);
}

void Wait::Schedule() { Scheduler::Instance().Add(*this); }

NextFrame::NextFrame(int frames) : due_(Time::Instance().frame() + frames) {}

Wait::Verdict NextFrame::Poll() { return ReadyIf(Time::Instance().frame() >= due_); }

Delay::Delay(double seconds) : due_(Time::Instance().game() + seconds) {}

Wait::Verdict Delay::Poll() { return ReadyIf(Reached(Time::Instance().game(), due_)); }

RealDelay::RealDelay(double seconds) : due_(Time::Instance().real() + seconds) {}

Wait::Verdict RealDelay::Poll() { return ReadyIf(Reached(Time::Instance().real(), due_)); }

Until::Until(std::function<bool()> condition, double interval)
    : condition_(std::move(condition)), interval_(interval), due_(Time::Instance().real() + interval) {}

Wait::Verdict Until::Poll() {
  const double now = Time::Instance().real();
  if (!Reached(now, due_)) return Verdict::Pending;
  // Counted from now, so a long frame is not followed by a burst of overdue checks.
  due_ = now + interval_;
  try {
    return ReadyIf(condition_());
  } catch (...) {
    // Ready resumes the task, and await_resume then throws this inside it.
    failure_ = std::current_exception();
    return Verdict::Ready;
  }
}

void Until::await_resume() {
  if (failure_) std::rethrow_exception(failure_);
}

}  // namespace engine
