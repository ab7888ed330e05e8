#pragma once

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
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

// The clearing of the ledger leaves the stamp of its run in this file, and each test's file opens with the
// stamp it found, so that the check counts only the files of its own run.
inline constexpr char kLedgerRun[] = ".run";

inline std::optional<std::string> LedgerRun(const std::filesystem::path& ledger) {
  std::ifstream file(ledger / kLedgerRun);
  std::string run;
  if (!std::getline(file, run) || run.empty()) return std::nullopt;
  return run;
}

// Answers the stamp and ends its run: a later run that skips the clearing then has no stamp to borrow and
// cannot take the files of this one for its own.
inline std::optional<std::string> TakeLedgerRun(const std::filesystem::path& ledger) {
  std::optional<std::string> run = LedgerRun(ledger);
  std::error_code ignored;
  std::filesystem::remove(ledger / kLedgerRun, ignored);
  return run;
}

// A test's file: the run's stamp on its first line, as {"run":...}, then a line for each thing heard. Out of
// a run, the file has no stamp and counts for none.
inline void WriteLedger(const std::filesystem::path& ledger, const std::string& test,
                        const std::set<std::string>& lines) {
  std::filesystem::create_directories(ledger);
  std::ofstream file(ledger / LedgerName(test));
  if (const auto run = LedgerRun(ledger)) file << nlohmann::json{{"run", *run}}.dump() << '\n';
  for (const std::string& line : lines) file << line << '\n';
}

// Whether the test's file is there and was written in the run of that stamp.
inline bool WrittenInRun(const std::filesystem::path& ledger, const std::string& test,
                         const std::string& run) {
  std::ifstream file(ledger / LedgerName(test));
  std::string first;
  if (!std::getline(file, first)) return false;
  const nlohmann::json stamp = nlohmann::json::parse(first, nullptr, /*allow_exceptions=*/false);
  return stamp.is_object() && stamp.contains("run") && stamp["run"] == run;
}

}  // namespace test
