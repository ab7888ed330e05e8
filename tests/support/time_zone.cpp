#include "engine/core/clock.h"

namespace {

// As the game does at its start: with the zone unset, each reading of the local time, on whatever thread,
// reads the zone's file again.
[[maybe_unused]] const bool kZonePinned = (engine::PinTimeZone(), true);

}  // namespace
