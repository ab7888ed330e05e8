#pragma once

#include <string>

#include "engine/task/task.h"

namespace game {

class AnalyticsSdk;

// Starts the first analytics service and gives it the properties that go with every event.
class AnalyticsSetup {
 public:
  // The first call sets the service up; later ones answer the same service.
  static engine::Task<AnalyticsSdk*> Init();
  // None until the set-up has finished.
  static AnalyticsSdk* instance();

  // The program's own version, reported as `appVer`; the client version until the app says otherwise.
  static void SetAppVersion(std::string version);
};

}  // namespace game
