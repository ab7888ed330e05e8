/*
 * Registers the EventBus component, whose events all come from NamedEvents.
 */
#include "framework/events/event_bus.h"

#include "engine/scene/component_registry.h"

namespace game {

REGISTER_COMPONENT(EventBus);

}  // namespace game
