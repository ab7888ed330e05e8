/*
 * Measures a run by adding up steady-clock differences, frame by frame while running and once more
 * at a pause.
 */
#include "framework/time/timer_tool.h"

#include <cmath>
#include <utility>

#include "engine/core/time.h"
#include "engine/scene/component_registry.h"

namespace game {
namespace {

// Not the frame's time, which is stale when a video's end resumes a timer before the next frame.
double Now() { return Time::Instance().clock().Steady(); }

}  // namespace

REGISTER_COMPONENT(TimerTool);

void TimerTool::StartTimer(float totalSeconds) {
  if (totalSeconds <= 0) return;
  state_ = State::Running;
  total_ = totalSeconds;
  elapsed_ = 0;
  lastUpdate_ = Now();
  Report(/*newSecond=*/true);
}

void TimerTool::Pause() {
  if (state_ != State::Running) return;
  // Set before Advance, which may find the time run out and stop the timer; set afterwards, it
  // would overwrite Stopped.
  state_ = State::Paused;
  Advance();
}

void TimerTool::Continue() {
  if (state_ != State::Paused) return;
  state_ = State::Running;
  // Moves the starting point to now, or the whole pause would count as elapsed.
  lastUpdate_ = Now();
}

void TimerTool::Stop(bool complete) {
  state_ = State::Stopped;
  if (complete) OnTimerComplete.Raise();
}

void TimerTool::OnUpdate() {
  if (state_ == State::Running) Advance();
}

void TimerTool::Advance() {
  // Tested before the new time is added, so the frame that reaches the total still reports it.
  // With a total of 3, going from 2.99 to 3.01 reports second 3, and the next call completes.
  if (elapsed_ >= total_) Stop(/*complete=*/true);
  const double now = Now();
  const double before = elapsed_;
  elapsed_ += now - std::exchange(lastUpdate_, now);
  Report(std::floor(elapsed_) > std::floor(before));
}

void TimerTool::Report(bool newSecond) const {
  if (newSecond) OnSecondUpdate.Raise(static_cast<int>(elapsed_), static_cast<int>(total_));
  OnTimerUpdate.Raise(GetCurTotalTime(), total_);
}

}  // namespace game
