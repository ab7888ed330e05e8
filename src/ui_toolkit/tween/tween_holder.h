#pragma once

#include <functional>
#include <vector>

#include "engine/animation/tween.h"
#include "framework/common.h"

namespace game {

// The tweens that one widget has running, so that it can stop, pause or ask about them together.
// A tween counts until it ends or another holder takes it.
class TweenHolder {
 public:
  void AddTween(const Tween& tween);
  void Do(const std::function<void(const Tween&)>& run);
  void Kill();
  void Pause() { Do(&Tween::Pause); }
  void Play() { Do(&Tween::Play); }
  bool IsComplete();

 private:
  void RemoveDirty();

  std::vector<Tween> tweens_;
};

}  // namespace game
