/*
 * Pointer events are passed on as signals, while selection is worked out from two flags:
 * OnPointerDown claims the press and selects, and OnUpdate deselects once a press is down that
 * this node did not claim.
 */
#include "framework/util/ui_event_listener.h"

#include "engine/input/input.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/selectable.h"

namespace game {

REGISTER_COMPONENT(UIEventListener);

UIEventListener& UIEventListener::Get(Node& go) {
  UIEventListener& listener = go.GetOrAdd<UIEventListener>();
  listener.SetEnabled(true);
  return listener;
}

void UIEventListener::Remove(Node& go) {
  if (auto* listener = go.Get<UIEventListener>()) listener->DestroyComponent();
}

void UIEventListener::OnPointerDown(const PointerEvent&) {
  ownsPress_ = true;
  const Selectable* control = node().Get<Selectable>();
  // The exchange comes last, so a control that is not interactable is never marked selected, and
  // repeated presses raise onSelect only once.
  if (control && control->interactable() && !std::exchange(selected_, true)) onSelect.Raise();
  onDown.Raise();
}

void UIEventListener::OnUpdate() {
  if (!Input::Instance().pressed()) {
    ownsPress_ = false;
  } else if (!ownsPress_ && std::exchange(selected_, false)) {
    onDeSelect.Raise();
  }
}

}  // namespace game
