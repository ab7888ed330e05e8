#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/time/date_time.h"
#include "framework/time/timer_clock.h"

namespace game {

// Named countdowns, which go on counting while the app is in the background. A clock that is not running
// leaves the manager at the next frame.
class TimerManager final : public Component {
 public:
  using ClockPtr = std::shared_ptr<TimerClock>;

  // Puts the component that ticks the clocks into the scene. The first Add does so too.
  static void Initialize();

  // Takes the clock of that id, which keeps its tick and its handlers, or else makes one. Starts it if the
  // total is above 0.
  static ClockPtr Add(const std::string& id, float totalSeconds, float startSeconds = 0, int repetitions = 1,
                      int tickMilliseconds = 1000);
  static ClockPtr Add(int id, float totalSeconds, float startSeconds = 0, int repetitions = 1,
                      int tickMilliseconds = 1000) {
    return Add(std::to_string(id), totalSeconds, startSeconds, repetitions, tickMilliseconds);
  }
  // A clock that Get brings back after a restart.
  static ClockPtr AddSave(const std::string& id, int totalSeconds);
  // Null when there is no such clock, live or saved.
  static ClockPtr Get(const std::string& id);
  static ClockPtr Get(int id) { return Get(std::to_string(id)); }
  static void Remove(const std::string& id);
  static void Remove(int id) { Remove(std::to_string(id)); }
  static void Reset();

  // SetTimeOut({this, &Panel::Hide}, 500). Answers an id for ClearTimeOut, or -1 when the time is not above
  // 0.
  static int SetTimeOut(Handler<> action, float milliseconds);
  static void ClearTimeOut(int id) { Remove(id); }

  // Stopwatches, in seconds of game time. One that was never marked reads 0.
  static void UpdateIntervalProperty(const std::string& name);
  static float GetIntervalProperty(const std::string& name);

 private:
  static void UpdateClock();
  void OnUpdate() override { UpdateClock(); }
  void OnPause(bool paused) override;

  std::optional<DateTime::Moment> pauseTime_;
};

}  // namespace game
