#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace game {

// Raises OnNextDay whenever the server's day rolls over, and on its first frame; schedules the reminders
// when the app goes to the background and clears them when it comes back. Reached through
// GameGlobal::Instance().Notify(), which adds it for the whole run.
class Notify : public engine::Component {
 public:
  // Reading GameGlobal's Notify is what starts it; this is only the start-up's hook.
  void Init() {}

  // Unix seconds of the next day's start; 0 so that the first frame raises the event.
  int64_t timeNextDay = 0;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnPause(bool paused) override;

  void NotifyOnNextDay();
  void NotifyEnergy();
  void NotifyDaily();
};

}  // namespace game
