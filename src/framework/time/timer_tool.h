#pragma once

#include "framework/common.h"

namespace game {

// A countdown that a panel carries. It counts real seconds, also while the app is in the background.
class TimerTool final : public Component {
 public:
  // Both give the elapsed and the total seconds: the first every frame, the second at each whole second.
  Signal<float, float> OnTimerUpdate;
  Signal<int, int> OnSecondUpdate;
  // Comes a frame after the time ran out, and one last update follows it. The timer has stopped by then, so a
  // listener may start it again.
  Signal<> OnTimerComplete;

  // Drops a run under way. Ignored unless the time is above 0.
  void StartTimer(float totalSeconds);
  void Pause();
  void Continue();
  void Stop(bool complete = false);
  // The elapsed seconds, pauses left out. They remain after a stop.
  float GetCurTotalTime() const { return static_cast<float>(elapsed_); }

 private:
  enum class State { Stopped, Running, Paused };

  void OnUpdate() override;
  void Advance();
  void Report(bool newSecond) const;

  State state_ = State::Stopped;
  double lastUpdate_ = 0;
  double elapsed_ = 0;
  float total_ = 0;
};

}  // namespace game
