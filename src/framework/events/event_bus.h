#pragma once

#include "framework/events/named_events.h"

namespace game {

// A level screen's own named events, through which its controller, board and controls talk.
class EventBus final : public Component, public NamedEvents {};

}  // namespace game
