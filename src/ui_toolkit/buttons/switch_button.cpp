/*
 * Holds one on/off state and draws it as two label colours and a knob that slides between -20 and
 * 20. A tap on btno and a call from code both go through SetIsOn, which redraws first and then
 * tells the listeners.
 */
#include "ui_toolkit/buttons/switch_button.h"

#include "engine/animation/tweens.h"
#include "engine/scene/fields.h"
#include "ui_toolkit/buttons/only_one_click_button.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {
namespace {

constexpr float kKnobTravel = 20;
constexpr float kKnobSeconds = 0.3f;

}  // namespace

REGISTER_COMPONENT(SwitchButton);

void SwitchButton::OnStart() {
  labelOn->SetText(strOn);
  labelOff->SetText(strOff);
  // Draws the first state without raising onSwitchChange.
  RefreshUI();
}

void SwitchButton::OnEnable() { btno->onClick.Add(this, &SwitchButton::OnBtnoClick); }

void SwitchButton::OnDisable() {
  // The button may be gone before the switch is disabled.
  if (btno) btno->onClick.RemoveAll(this);
}

void SwitchButton::SetIsOn(bool on) {
  isOn_ = on;
  RefreshUI();
  onSwitchChange.Raise(on);
}

void SwitchButton::RefreshUI() {
  labelOn->color = isOn_ ? colorSelected : colorUnselected;
  labelOff->color = isOn_ ? colorUnselected : colorSelected;
  // A quick second tap would otherwise leave two slides pulling the knob opposite ways.
  KillTweens(imgBtn->node());
  MoveXTo(imgBtn->node(), isOn_ ? kKnobTravel : -kKnobTravel, kKnobSeconds);
}

void SwitchButton::Describe(Fields& fields) {
  fields.Value("colorSelected", colorSelected);
  fields.Value("colorUnselected", colorUnselected);
  fields.Part("labelOff", labelOff);
  fields.Part("labelOn", labelOn);
  fields.Part("imgBtn", imgBtn);
  fields.Part("btno", btno);
  fields.Value("strOff", strOff);
  fields.Value("strOn", strOn);
}

}  // namespace game
