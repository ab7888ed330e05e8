/*
 * Derives a repeatable device id from the data folder's path and a service name, and reads the
 * time that stamps analytics lines.
 */
#include "sandbox/analytics/analytics_options.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdint>

namespace sandbox {

namespace {

// FNV-1a: the same on every build, which std::hash does not promise.
uint64_t Fingerprint(std::string_view text) {
  uint64_t hash = 14'695'981'039'346'656'037ULL;
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 1'099'511'628'211ULL;
  return hash;
}

}  // namespace

std::string DeviceId(const AnalyticsOptions& options, std::string_view service) {
  std::error_code error;
  // Two spellings of one folder get the same id this way, and the folder need not exist yet. On an
  // error the path is hashed as it was given.
  const std::filesystem::path folder = std::filesystem::weakly_canonical(options.dataFolder, error);
  return fmt::format(
      "{:016x}", Fingerprint(std::string(service) + ":" + (error ? options.dataFolder : folder).string()));
}

int64_t NowOf(const AnalyticsOptions& options) {
  if (options.clock) return options.clock();
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::seconds>(now).count();
}

}  // namespace sandbox
