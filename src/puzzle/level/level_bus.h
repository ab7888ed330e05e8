#pragma once

#include "framework/events/event_bus.h"

namespace game {

// The bus that a control's layout names, or else the one of the screen that holds the control. Empty for a
// control that stands on no screen, such as a layout checked on its own.
inline Ref<EventBus> LevelBus(const Ref<EventBus>& named, const Component& control) {
  return named ? named : Ref<EventBus>(control.node().GetInParents<EventBus>());
}

}  // namespace game
