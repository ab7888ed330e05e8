#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/json/json_fields.h"

namespace game {

// The two analytics services as the game uses them. The first takes events with typed properties, adds
// its super properties to each, and knows the user; the second is started with an app key and takes
// events with text properties. Until real ones are installed, a silent pair answers with empty ids.
class AnalyticsSdk {
 public:
  // In the order the sender listed them.
  using TextProperties = std::vector<std::pair<std::string, std::string>>;

  static AnalyticsSdk& Instance();
  static void Install(std::shared_ptr<AnalyticsSdk> sdk);

  virtual ~AnalyticsSdk() = default;

  // ---- The first service ----
  virtual void Track(const std::string& /*event*/, const Json& /*properties*/) {}
  // With the account id.
  virtual void Login(const std::string&) {}
  virtual void SetSuperProperties(const Json&) {}
  virtual void SetUserProperties(const Json&) {}
  // Only properties that the user does not have yet.
  virtual void SetUserPropertiesOnce(const Json&) {}
  virtual std::string DistinctId() { return {}; }

  // ---- The second service ----
  virtual void Start(const std::string& /*appKey*/, const std::string& /*channel*/) {}
  virtual void SendEvent(const std::string& /*event*/, const TextProperties& /*properties*/) {}
  // Its id for a test device, when it has one.
  virtual std::optional<std::string> TestDeviceId() { return std::nullopt; }
};

}  // namespace game
