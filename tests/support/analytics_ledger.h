#pragma once

#include <filesystem>

namespace test {

// With ANALYTICS_LEDGER naming a folder, each test leaves there one file of what its games told their
// analytics (each event with its keys, each user property), so that a check after the whole suite can tell
// whether some flow sends every catalogued event. Without it, nothing is kept.
void KeepAnalytics(const std::filesystem::path& dataFolder);

}  // namespace test
