#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include "engine/engine.h"
#include "playtest/sight.h"

namespace playtest {

struct Failure : std::runtime_error {
  using runtime_error::runtime_error;
};

// Plays the running engine on virtual time, through the same input as a finger. Positions are world units:
// the origin is the screen's centre and y points up. Whatever cannot be done throws Failure.
class Driver {
 public:
  static constexpr double kFrame = 1.0 / 60;
  static constexpr double kLongestWait = 60;

  explicit Driver(engine::VirtualClock& clock) : clock_(clock) {}

  // While this is on, time stands still until transfers and background work have ended, so that a run does
  // not depend on the machine's speed. A test that holds a transfer open switches it off, from any thread.
  std::atomic<bool> waitsForWork = true;
  // One frame of the game; a tool that measures or draws each frame puts its own here.
  std::function<void()> runFrame = [] { engine::Engine::Instance().Frame(); };

  void Frames(int count = 1);
  void Wait(double seconds);
  // Lets time pass in frames of up to 0.3 seconds, as on a machine that drops frames, so that a long
  // pause costs few frames.
  void Idle(double seconds);
  // Minimised for that long and restored: time passes with no frame run, as for an app sent away.
  void Away(double seconds);
  // Answers false when the time ran out.
  [[nodiscard]] bool WaitFor(const std::function<bool()>& condition, double seconds = kLongestWait);
  // Until a visible label contains the text.
  void Until(const std::string& text);
  bool Sees(const std::string& text) const;

  // Taps a label by its text or a node by its name, and pauses as a player does between taps. It gives a
  // window that is still opening a moment, but never presses a control that stays covered or blocked.
  void Tap(const std::string& target);
  // Down in one frame and up in the next, on whatever is there.
  void TapAt(engine::Vec2 position);
  void Drag(engine::Vec2 from, engine::Vec2 to, double seconds = 0.3);
  void Screenshot(const std::filesystem::path& file);

 private:
  void AwaitWork() const;

  engine::VirtualClock& clock_;
};

}  // namespace playtest
