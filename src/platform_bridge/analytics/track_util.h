#pragma once

#include <string>

#include "platform_bridge/analytics/track_value.h"

namespace game {

// The one way to report an event: it reaches both analytics services.
//   TrackUtil::Track("login", {{"step", "enter"}});
class TrackUtil {
 public:
  // Once, after the tables are loaded and the player's data exists. Starts both services.
  static void Init();
  static bool isInited();

  // Dropped before Init. Event names and keys are read by the services as they are written.
  static void Track(const std::string& eventName, const TrackProperties& properties = {});
};

}  // namespace game
