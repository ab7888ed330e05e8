/*
 * Sets the panel's scale, then awaits a half-second tween of it to 1.
 */
#include "ui_toolkit/effects/zoom_in.h"

#include "engine/animation/tweens.h"

namespace game {

Task<> ZoomIn(Node& panel, float from) {
  constexpr float kSeconds = 0.5f;
  panel.SetScale(from);
  co_await ScaleTo(panel, 1, kSeconds).SetEase(Ease::OutBack);
}

}  // namespace game
