#pragma once

#include <algorithm>
#include <filesystem>
#include <string>

namespace test {

// With ANALYTICS_LEDGER naming a folder, each test leaves there one file of what its games told their
// analytics (each event with its keys, each user property), so that a check after the whole suite can tell
// whether some flow sends every catalogued event. Without it, nothing is kept.
void KeepAnalytics(const std::filesystem::path& dataFolder);

// The file of a test, "Suite.Name", in the ledger; the slashes of parameterised tests become underscores.
inline std::string LedgerName(std::string test) {
  std::ranges::replace(test, '/', '_');
  return test;
}

}  // namespace test
