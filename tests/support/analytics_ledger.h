#pragma once

#include <nlohmann/json.hpp>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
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

// A process as "pid:start", its start in clock ticks since boot, so that a pid used again is another process;
// empty once it has ended.
inline std::string ProcessOf(pid_t pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
  std::string stat;
  std::getline(file, stat);
  // The name in parentheses may hold spaces; the start is the 20th field after it.
  const size_t name = stat.rfind(')');
  if (name == std::string::npos) return "";
  std::istringstream fields(stat.substr(name + 1));
  std::string start;
  for (int field = 0; field < 20; ++field)
    if (!(fields >> start)) return "";
  return std::to_string(pid) + ":" + start;
}

// The run is the ctest that starts the clearing, every test and the check alike: the parent of each.
inline std::string ThisRun() { return ProcessOf(getppid()); }

// The stamp, its run on the line after it.
inline std::string StampText(const std::string& stamp, const std::string& run) {
  return stamp + "\n" + run + "\n";
}

// The stamp of this run. A stamp that a run left behind without its check, for one that has ended, names
// another run and is none.
inline std::optional<std::string> LedgerRun(const std::filesystem::path& ledger) {
  std::ifstream file(ledger / kLedgerRun);
  std::string run, owner;
  if (!std::getline(file, run) || run.empty() || !std::getline(file, owner)) return std::nullopt;
  if (owner.empty() || owner != ThisRun()) return std::nullopt;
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
