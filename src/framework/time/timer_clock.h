#pragma once

#include <cstdint>
#include <string>

#include "framework/common.h"

namespace game {

// One countdown of TimerManager, in whole milliseconds of game time. It drops each frame's fraction of a
// millisecond, so at 60 frames a second it runs 4% slow.
class TimerClock {
 public:
  TimerClock(std::string id, int tickMilliseconds) : id_(std::move(id)), delay_(tickMilliseconds) {}

  // All three lose their handlers when the last repetition has ended.
  Signal<float> OnUpdate;   // At the start and at each tick, with Progress().
  Signal<> OnCompleteOnce;  // At the end of each repetition.
  Signal<> OnComplete;      // At the end of the last one.

  // With 0 repetitions or fewer it never ends.
  void Start(float totalSeconds, float startSeconds, int repetitions);
  // Advances by one frame, and answers whether it still runs.
  bool Update();
  void Stop();
  void Pause() { running_ = false; }
  void Resume() { running_ = true; }
  void AddPassedSeconds(int64_t seconds) { passed_ += seconds * 1000; }
  void FixUpdate() const { OnUpdate.Raise(Progress()); }

  const std::string& ID() const { return id_; }
  bool IsRunning() const { return running_; }
  int TotalCount() const { return totalCount_; }
  int CompleteCount() const { return completeCount_; }

  // These speak of the current repetition.
  int64_t LeftTime() const { return length_ - passed_; }
  // "01:05", or from an hour up "03:02:05".
  std::string LeftTimeString() const;
  // The fraction that remains.
  float Progress() const;
  int TotalSeconds() const { return static_cast<int>(length_ / 1000); }
  void SetTotalSeconds(float seconds);

 private:
  void Tick();
  void EndRepetition();

  std::string id_;
  bool running_ = false;
  int totalCount_ = 0;
  int completeCount_ = 0;
  // 64 bits, since a month's event or a month in the background is more than 32 can count.
  int64_t length_ = 0;
  int64_t passed_ = 0;
  int64_t delay_;
  int64_t currentDelay_ = 0;
  int64_t sinceTick_ = 0;
};

}  // namespace game
