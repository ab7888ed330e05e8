/*
 * Keeps a node in endless motion: a swell and shrink, a sway, or a turn that narrows and widens
 * it. The first two are tweens, which the base class starts in OnEnable and kills in OnDisable as
 * AutoPlay and AutoStop allow. The third uses no tween and works out its width anew at each
 * update.
 */
#include "ui_toolkit/effects/loop_effects.h"

#include "engine/animation/tweens.h"
#include "engine/core/time.h"
#include "engine/scene/fields.h"

namespace game {

REGISTER_COMPONENT(BreathEffect);
REGISTER_COMPONENT(SwingEffect);
REGISTER_COMPONENT(Rotate);

void BaseEffect::Stop() {
  node().SetScale(1);
  KillTweens(node());
}

void BaseEffect::OnEnable() {
  if (AutoPlay) Play();
}

void BaseEffect::OnDisable() {
  if (AutoStop) Stop();
}

void BaseEffect::Describe(Fields& fields) {
  fields.Value("AutoPlay", AutoPlay);
  fields.Value("AutoStop", AutoStop);
}

void BreathEffect::OnCreate() {
  // Taken once, so that a replay in mid-swell still starts from the laid-out size.
  startScale_ = node().scale;
  endScale_ = startScale_ + Vec2{scaleDistance, scaleDistance};
}

void BreathEffect::Play() {
  Stop();
  // Stop has just set the scale to 1, which need not be the laid-out one.
  node().scale = startScale_;
  BreatheIn();
}

void BreathEffect::BreatheIn() {
  // The delay belongs to this half only, so with the defaults a round lasts 1 + 0.6 + 0.6 = 2.2
  // seconds.
  ScaleTo(node(), endScale_, scaleTime)
      .SetEase(Ease::InOutQuad)
      .SetDelay(scaleDelay)
      .OnComplete(this, [this] { BreatheOut(); });
}

void BreathEffect::BreatheOut() {
  ScaleTo(node(), startScale_, scaleTime).SetEase(Ease::InOutQuad).OnComplete(this, [this] { BreatheIn(); });
}

void BreathEffect::Describe(Fields& fields) {
  BaseEffect::Describe(fields);
  fields.Value("scaleDistance", scaleDistance);
  fields.Value("scaleTime", scaleTime);
  fields.Value("scaleDelay", scaleDelay);
}

void SwingEffect::Play() {
  constexpr float kSecondsEachWay = 3;
  const auto reach = static_cast<float>(angleDistance);
  const float inherited = node().worldRotation() - node().rotation;
  node().rotation -= reach;
  RotateTo(node(), centre_ + reach - inherited, kSecondsEachWay)
      .SetEase(Ease::InOutQuad)
      .SetLoops(Tween::kForever, Loop::Yoyo);
}

void SwingEffect::Describe(Fields& fields) {
  BaseEffect::Describe(fields);
  fields.Value("angleDistance", angleDistance);
}

void Rotate::OnUpdate() {
  constexpr float kDegreesPerSecond = 100;
  angle_ = std::fmod(angle_ + Time::Instance().delta() * kDegreesPerSecond, 360.f);
  // The width is half at 60 degrees, nothing at 90 and the full width mirrored at 180.
  node().scale.x = fullWidth_ * std::cos(Radians(angle_));
}

}  // namespace game
