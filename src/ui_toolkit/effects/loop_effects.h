#pragma once

#include "framework/common.h"

namespace game {

// An endless tween of its node that follows the component's own switching on and off.
class BaseEffect : public Component {
 public:
  bool AutoPlay = true;
  bool AutoStop = true;

  virtual void Play() {}
  // Kills every tween of the node and leaves it at scale 1.
  virtual void Stop();

  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

// Rests, swells and shrinks back.
class BreathEffect final : public BaseEffect {
 public:
  float scaleDistance = 0.2f;
  float scaleTime = 0.6f;
  float scaleDelay = 1;

  void Play() override;
  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void BreatheIn();
  void BreatheOut();

  Vec2 startScale_{1, 1};
  Vec2 endScale_{1, 1};
};

// Sways about the angle that it was laid out at. Stopping leaves it leaning.
class SwingEffect final : public BaseEffect {
 public:
  int angleDistance = 5;

  void Play() override;
  void Describe(Fields& fields) override;

 private:
  void OnCreate() override { centre_ = node().rotation; }

  float centre_ = 0;
};

// Spins about its upright axis like a coin, which seen from the front is a change of width.
class Rotate final : public Component {
 public:
  // Degrees.
  float angle() const { return angle_; }

 private:
  void OnStart() override { fullWidth_ = node().scale.x; }
  void OnUpdate() override;

  float angle_ = 0;
  float fullWidth_ = 1;
};

}  // namespace game
