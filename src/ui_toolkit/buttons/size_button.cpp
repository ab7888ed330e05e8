/*
 * Swells the node on touch-down, restores it on release, and on a click plays the sound before
 * running the listeners.
 */
#include "ui_toolkit/buttons/size_button.h"

#include "engine/scene/fields.h"
#include "ui_toolkit/images/image_no_drawing_ray_cast.h"

namespace game {
namespace {

constexpr Vec2 kSwell{0.1f, 0.1f};

}  // namespace

REGISTER_COMPONENT(SizeButton);

void SizeButton::OnStart() {
  node().GetOrAdd<Image_NoDrawingRayCast>();
  SetupTrigger();
}

// Call it at rest: during a press it would take 1.1 for a resting 1.
void SizeButton::SetupTrigger() { originScale = node().scale; }

void SizeButton::OnPointerDown(const PointerEvent&) {
  // Added to the resting scale, so repeated presses do not add up.
  if (originScale) node().scale = *originScale + kSwell;
}

void SizeButton::OnPointerUp(const PointerEvent&) {
  if (originScale) node().scale = *originScale;
}

void SizeButton::OnPointerClick(const PointerEvent&) {
  sound.Play();
  action_();
  onClick.Raise();
}

void SizeButton::Describe(Fields& fields) {
  sound.Describe(fields);
  fields.Value("onClick", action_);
}

}  // namespace game
