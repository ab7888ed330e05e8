/*
 * A click on a running, interactable control runs its action first and raises onClick second;
 * otherwise neither happens.
 */
#include "engine/ui/button.h"

#include "engine/scene/fields.h"

namespace engine {

REGISTER_COMPONENT(Button);

void Button::OnPointerClick(const PointerEvent&) {
  if (!running() || !interactable()) return;
  action_();
  onClick.Raise();
}

void Button::Describe(Fields& fields) {
  Selectable::Describe(fields);
  fields.Value("onClick", action_);
}

}  // namespace engine
