/*
 * Counts time in whole milliseconds, ticks at a set delay and raises events when a repetition and
 * the whole run end. Start resets the clock and sets up the run. Update adds the time of the
 * current frame, so it needs one call a frame, and answers whether the clock still runs.
 */
#include "framework/time/timer_clock.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/time.h"

namespace game {
namespace {

int64_t WholeMilliseconds(float seconds) { return static_cast<int64_t>(seconds * 1000); }

}  // namespace

void TimerClock::Start(float totalSeconds, float startSeconds, int repetitions) {
  // Has to come first, since it would wipe the passed_ that is set below.
  Stop();
  totalCount_ = repetitions;
  SetTotalSeconds(totalSeconds);
  passed_ = WholeMilliseconds(startSeconds);
  currentDelay_ = std::min(delay_, length_);
  running_ = length_ > 0;
  FixUpdate();
}

bool TimerClock::Update() {
  if (!running_) return false;
  const int64_t frame = WholeMilliseconds(Time::Instance().delta());
  passed_ += frame;
  sinceTick_ += frame;
  if (sinceTick_ >= currentDelay_) Tick();
  return running_;
}

void TimerClock::Stop() {
  running_ = false;
  passed_ = sinceTick_ = 0;
  completeCount_ = 0;
}

void TimerClock::Tick() {
  // Keeps the surplus: with a delay of 1000 and 1016 gathered, 16 count toward the next tick.
  sinceTick_ -= currentDelay_;
  // So that the last tick falls on the end.
  currentDelay_ = std::min(currentDelay_, LeftTime());
  if (passed_ >= length_) EndRepetition();
  FixUpdate();
}

void TimerClock::EndRepetition() {
  ++completeCount_;
  OnCompleteOnce.Raise();
  // A handler has stopped or restarted the clock.
  if (completeCount_ == 0) return;
  if (totalCount_ <= 0 || completeCount_ < totalCount_) {
    // The overrun moves into the next repetition: 3010 passed of 3000 leaves 10.
    passed_ -= length_;
    return;
  }
  Stop();
  OnComplete.Raise();
  OnComplete.Clear();
  OnUpdate.Clear();
  OnCompleteOnce.Clear();
}

std::string TimerClock::LeftTimeString() const {
  const int64_t seconds = std::max<int64_t>(LeftTime(), 0) / 1000;
  // 3725 seconds read as 01:02:05, and 125 as 02:05 without the hours.
  const std::string hours = seconds >= 3600 ? fmt::format("{:02}:", seconds / 3600) : "";
  return fmt::format("{}{:02}:{:02}", hours, seconds / 60 % 60, seconds % 60);
}

float TimerClock::Progress() const {
  return length_ > 0 ? static_cast<float>(LeftTime()) / static_cast<float>(length_) : 0;
}

void TimerClock::SetTotalSeconds(float seconds) { length_ = WholeMilliseconds(seconds); }

}  // namespace game
