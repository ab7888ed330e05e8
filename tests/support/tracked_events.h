#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/io/file.h"

namespace test {

// The properties of each `event` that the local analytics wrote into the data folder, oldest first.
inline std::vector<nlohmann::json> TrackedEvents(const std::filesystem::path& dataFolder,
                                                 const std::string& event) {
  std::vector<nlohmann::json> found;
  std::istringstream lines(engine::ReadFile(dataFolder / "analytics_events.jsonl").value_or(""));
  for (std::string line; std::getline(lines, line);) {
    nlohmann::json entry = nlohmann::json::parse(line);
    if (entry.value("event", "") == event) found.push_back(entry["properties"]);
  }
  return found;
}

}  // namespace test
