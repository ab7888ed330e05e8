#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>
#include <string>

#include "sandbox/analytics/analytics_options.h"
#include "sandbox/analytics/json_lines_file.h"

namespace sandbox {

// The event-analytics service with users, kept on this machine: each event, with the super properties under
// its own, and each change of the user, is a line of "analytics_events.jsonl" in the data folder. Super
// properties and the user's properties last for the run.
class UserAnalytics {
 public:
  using Json = nlohmann::ordered_json;

  explicit UserAnalytics(AnalyticsOptions options);
  ~UserAnalytics();

  void Track(const std::string& event, const Json& properties);
  void Login(const std::string& loginId);
  void SetSuperProperties(const Json& properties);
  void SetUserProperties(const Json& properties);
  // Writes only the properties that the user does not have yet, and nothing when none is new.
  void SetUserPropertiesOnce(const Json& properties);
  std::string DistinctId() const { return distinctId_; }

 private:
  void Write(std::string_view type, const Json& fields);

  AnalyticsOptions options_;
  JsonLinesFile file_;
  std::string distinctId_;
  std::optional<std::string> loginId_;
  std::unique_ptr<Json> superProperties_;
  std::unique_ptr<Json> userProperties_;
};

}  // namespace sandbox
