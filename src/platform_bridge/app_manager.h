#pragma once

#include <string>

namespace game {

// Customer service and the players' community.
class AppManager {
 public:
  // The community's group number, a setting that the app hands over at start.
  static void SetCommunityGroup(std::string group);

  // Both show the group's number in a one-button tip.
  static void LaunchMiniProgram();
  static void LaunchCommunity();
  // From the companion: anything but "true" opens the customer-service alert.
  static void LaunchMiniProgramResult(const std::string& message);
};

}  // namespace game
