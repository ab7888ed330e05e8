#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/core/clock.h"
#include "engine/core/current.h"

namespace engine {

// The frame's view of the clock, in seconds. Game time follows `scale`; real time does not.
class Time : public Current<Time> {
 public:
  static constexpr double kFixedStep = 0.02;
  // Frame times do not add up exactly, so a deadline this close counts as reached.
  static constexpr double kTolerance = 1e-4;

  explicit Time(const Clock& clock) : clock_(clock), start_(clock.Steady()) {}

  void BeginFrame() {
    const double now = clock_.Steady() - start_;
    realDelta_ = now - real_;
    real_ = now;
    delta_ = unscaledDelta() * scale;
    game_ += delta_;
    ++frame_;
  }

  const Clock& clock() const { return clock_; }
  int64_t frame() const { return frame_; }
  double game() const { return game_; }
  double real() const { return real_; }
  float delta() const { return static_cast<float>(delta_); }
  // Capped, so that animations do not leap after a stall or a pause.
  double unscaledDelta() const { return std::min(realDelta_, kLongestFrame); }
  double realDelta() const { return realDelta_; }

  float scale = 1;
  int targetFrameRate = 60;

 private:
  static constexpr double kLongestFrame = 1.0 / 3;

  const Clock& clock_;
  double start_;
  double real_ = 0;
  double game_ = 0;
  double realDelta_ = 0;
  double delta_ = 0;
  int64_t frame_ = 0;
};

}  // namespace engine
