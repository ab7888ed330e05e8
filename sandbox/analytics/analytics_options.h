#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace sandbox {

// Where the analytics stand-ins keep their files, and how large each may grow.
struct AnalyticsOptions {
  std::filesystem::path dataFolder;
  // Unix seconds; the system clock when empty.
  std::function<int64_t()> clock;
  std::uintmax_t capBytes = 2 * 1024 * 1024;
  // Whatever cannot be written is told here, and otherwise skipped.
  std::function<void(std::string_view)> log;
};

// The stand-ins' ids for this device: stable for a data folder, and different for each service.
std::string DeviceId(const AnalyticsOptions& options, std::string_view service);
int64_t NowOf(const AnalyticsOptions& options);

}  // namespace sandbox
