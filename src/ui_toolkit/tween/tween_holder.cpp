#include "ui_toolkit/tween/tween_holder.h"

namespace game {

void TweenHolder::AddTween(const Tween& tween) {
  RemoveDirty();
  tweens_.push_back(tween.SetId(this));
}

void TweenHolder::Do(const std::function<void(const Tween&)>& run) {
  RemoveDirty();
  for (const Tween& tween : std::vector(tweens_)) run(tween);
}

void TweenHolder::Kill() {
  Do(&Tween::Kill);
  tweens_.clear();
}

bool TweenHolder::IsComplete() {
  // A tween gives up its id the moment it completes.
  RemoveDirty();
  return tweens_.empty();
}

void TweenHolder::RemoveDirty() {
  std::erase_if(tweens_, [this](const Tween& tween) { return tween.id() != this; });
}

}  // namespace game
