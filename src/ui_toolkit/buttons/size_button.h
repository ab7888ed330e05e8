#pragma once

#include "engine/input/pointer.h"
#include "engine/scene/field_types.h"
#include "framework/common.h"
#include "ui_toolkit/buttons/button_sound.h"

namespace game {

// A light button that swells while pressed, and that takes no part in the double-tap locks.
// Its whole rectangle catches touches.
class SizeButton : public Component, public PointerHandler {
 public:
  // Raised after the action that the layout binds with onClick="...".
  Signal<> onClick;
  ButtonSound sound;

  // Takes the node's present scale as the resting one. Runs by itself at the start.
  void SetupTrigger();

  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void OnPointerClick(const PointerEvent&) override;
  void Describe(Fields& fields) override;

 private:
  void OnStart() override;

  Action action_;
  // Unknown until the start; a press before then changes nothing.
  std::optional<Vec2> originScale;
};

}  // namespace game
