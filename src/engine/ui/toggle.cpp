/*
 * Switches a toggle on or off, shows the node for its state, and turns off the other toggles in
 * its group.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/fields.h"

namespace engine {

REGISTER_COMPONENT(ToggleGroup);
REGISTER_COMPONENT(Toggle);

void ToggleGroup::SwitchAllOff() { SwitchOffAllBut(nullptr); }

void ToggleGroup::SwitchOffAllBut(const Toggle* kept) {
  // Goes over a copy, because SetIsOn raises onValueChanged, and a listener may call SetGroup and
  // so change toggles_.
  for (const Ref<Toggle>& toggle : std::vector(toggles_)) {
    if (toggle && toggle != kept) toggle->SetIsOn(false);
  }
}

void ToggleGroup::Describe(Fields& fields) { fields.Value("allowSwitchOff", allowSwitchOff); }

void Toggle::OnCreate() {
  // Describe only fills the fields. Setting them again joins the group and shows the right node;
  // SetGroup takes the toggle out first, so it is not listed twice.
  SetGroup(group());
  SetIsOnWithoutNotify(isOn_);
}

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  SetIsOnWithoutNotify(on);
  onValueChanged.Raise(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  if (whenOn_) whenOn_->SetActive(on);
  if (whenOff_) whenOff_->SetActive(!on);
  // The others go off through SetIsOn, so their listeners are told even when this one's are not.
  if (on && group_) group_->SwitchOffAllBut(this);
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (group_) std::erase_if(group_->toggles_, [&](const auto& toggle) { return !toggle || toggle == this; });
  group_ = group;
  if (!group) return;
  group->toggles_.emplace_back(this);
  if (isOn_) group->SwitchOffAllBut(this);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  const bool mustStayOn = isOn_ && group_ && !group_->allowSwitchOff;
  if (interactable() && !mustStayOn) SetIsOn(!isOn_);
}

void Toggle::Describe(Fields& fields) {
  Selectable::Describe(fields);
  fields.Value("isOn", isOn_);
  fields.Value("group", group_);
  fields.OptionalPart("whenOn", whenOn_);
  fields.OptionalPart("whenOff", whenOff_);
}

}  // namespace engine
