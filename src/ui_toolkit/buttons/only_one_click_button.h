#pragma once

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/common.h"
#include "ui_toolkit/buttons/button_sound.h"

namespace game {

// The game's standard button. It clicks on touch-down, and guards against double taps with three locks: one
// frame for all touch-downs, `enableDealy` for this button, and a fifth of a second for all such buttons.
class OnlyOneClickButton : public Button {
 public:
  // The caption, for callers that change it.
  Ref<Label> lable;
  ButtonSound sound;
  float enableDealy = 0.5f;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  void Describe(Fields& fields) override;

 private:
  void OnPause(bool paused) override;

  bool canClick = false;
  bool enable = true;
};

}  // namespace game
