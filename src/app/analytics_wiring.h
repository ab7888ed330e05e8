#pragma once

#include <string>

#include "framework/json/json_fields.h"

namespace game {

// Installs the analytics stand-ins, which keep their events in the data folder.
void WireAnalytics();

// For the services below the analytics, which hand their properties over as JSON: texts, numbers and flags.
void TrackJson(const std::string& event, const Json& properties);

}  // namespace game
