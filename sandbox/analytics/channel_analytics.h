#pragma once

#include <string>
#include <utility>
#include <vector>

#include "sandbox/analytics/analytics_options.h"
#include "sandbox/analytics/json_lines_file.h"

namespace sandbox {

// The analytics service that is started with an app key and a channel and takes text properties, kept on
// this machine: its start and each event are a line of "analytics_counts.jsonl" in the data folder.
class ChannelAnalytics {
 public:
  using Properties = std::vector<std::pair<std::string, std::string>>;

  explicit ChannelAnalytics(AnalyticsOptions options);

  void Start(const std::string& appKey, const std::string& channel);
  void SendEvent(const std::string& event, const Properties& properties);
  // Every device counts as a test device here.
  std::string TestDeviceId() const { return deviceId_; }

 private:
  AnalyticsOptions options_;
  JsonLinesFile file_;
  std::string deviceId_;
  std::string appKey_;
  std::string channel_;
};

}  // namespace sandbox
