// Run by ctest after the game's tests, with the folder in which each of them left what its games told their
// analytics: every catalogued event, in each of its forms, and every user property must have been sent by
// some flow. After a run of only some of the tests there is nothing to judge; files left by an earlier run
// carry its stamp, not this one's, and do not count.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "support/analytics_catalogue.h"
#include "support/analytics_ledger.h"

namespace test {
namespace {

namespace fs = std::filesystem;

// The enabled tests of the game's test program, as "Suite.Name".
std::set<std::string> TestsOf(const std::string& program) {
  std::set<std::string> tests;
  const std::unique_ptr<FILE, decltype(&pclose)> listing(
      popen((program + " --gtest_list_tests").c_str(), "r"), &pclose);
  if (!listing) return tests;
  std::string suite;
  char buffer[4096];
  while (fgets(buffer, sizeof buffer, listing.get())) {
    std::string line(buffer);
    line = line.substr(0, std::min(line.find("  #"), line.find('\n')));
    if (line.empty()) continue;
    if (line[0] != ' ') {
      suite = line;
      continue;
    }
    const std::string name = line.substr(line.find_first_not_of(' '));
    if (!suite.starts_with("DISABLED_") && !name.starts_with("DISABLED_")) tests.insert(suite + name);
  }
  return tests;
}

TEST(AnalyticsSent, EveryCataloguedEventAndUserPropertyIsSentBySomeFlow) {
  const char* ledgerVariable = std::getenv("ANALYTICS_LEDGER");
  const char* programVariable = std::getenv("GAME_TESTS");
  ASSERT_TRUE(ledgerVariable && programVariable)
      << "ANALYTICS_LEDGER and GAME_TESTS name the ledger and the tests";
  const fs::path ledger = ledgerVariable;
  const std::set<std::string> tests = TestsOf(programVariable);
  ASSERT_FALSE(tests.empty()) << "no tests listed by " << programVariable;
  const std::optional<std::string> run = TakeLedgerRun(ledger);
  if (!run) GTEST_SKIP() << "the ledger was not cleared in this run";
  size_t ran = 0;
  for (const std::string& name : tests) ran += WrittenInRun(ledger, name, *run) ? 1 : 0;
  if (ran < tests.size())
    GTEST_SKIP() << "only " << ran << " of the " << tests.size() << " tests ran in this run";

  std::set<std::pair<std::string, std::set<std::string>>> events;
  std::set<std::string> users;
  std::set<std::string> pages;
  for (const std::string& name : tests) {
    std::ifstream file(ledger / LedgerName(name));
    for (std::string line; std::getline(file, line);) {
      const nlohmann::json entry = nlohmann::json::parse(line);
      if (entry.contains("user")) users.insert(entry["user"].get<std::string>());
      if (!entry.contains("event")) continue;
      events.emplace(entry["event"], entry["keys"].get<std::set<std::string>>());
      if (entry.contains("page")) pages.insert(entry["page"].get<std::string>());
    }
  }
  for (const auto& [event, forms] : AnalyticsCatalogue()) {
    for (const std::set<std::string>& keys : forms)
      EXPECT_TRUE(events.contains({event, keys})) << event << " with " << nlohmann::json(keys).dump();
  }
  for (const std::string& key : UserProperties()) EXPECT_TRUE(users.contains(key)) << "user property " << key;
  for (const std::string& page : ClickedPages()) EXPECT_TRUE(pages.contains(page)) << "click_page " << page;
}

}  // namespace
}  // namespace test
