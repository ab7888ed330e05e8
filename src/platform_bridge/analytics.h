#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>
#include <string>

#include "framework/json/json_fields.h"

namespace game {

// The event-analytics services, as the login uses them. Until a real one is installed, a silent one
// answers with empty ids.
class AnalyticsSdk {
 public:
  static AnalyticsSdk& Instance();
  static void Install(std::shared_ptr<AnalyticsSdk> sdk);

  virtual ~AnalyticsSdk() = default;

  // With the account id.
  virtual void Login(const std::string&) {}
  virtual void SetSuperProperties(const Json&) {}
  virtual void SetUserProperties(const Json&) {}
  // Only properties that the user does not have yet.
  virtual void SetUserPropertiesOnce(const Json&) {}
  virtual std::string DistinctId() { return {}; }
  // The second service's id for a test device, when it has one.
  virtual std::optional<std::string> TestDeviceId() { return std::nullopt; }
};

}  // namespace game
