/*
 * Gathers what a test's games told their analytics and writes it out when the test ends.
 * KeepAnalytics reads the logs in a data folder into one set for the process, and a GoogleTest
 * listener writes that set to the test's ledger file and empties it. KeepAnalytics must therefore
 * run before its test ends, or its lines would land in the next test's file.
 */
#include "support/analytics_ledger.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "engine/io/file.h"

namespace test {
namespace {

std::set<std::string>& Heard() {
  static std::set<std::string> heard;
  return heard;
}

// A variable that is set but empty counts as unset.
std::optional<std::filesystem::path> LedgerFolder() {
  const char* folder = std::getenv("ANALYTICS_LEDGER");
  if (!folder || !*folder) return std::nullopt;
  return std::filesystem::path(folder);
}

// A missing file reads as empty, and a line that does not parse, such as one cut short, is skipped
// without an exception.
void Keep(const std::filesystem::path& file, const std::string& type,
          const std::function<void(const nlohmann::json&)>& take) {
  std::istringstream lines(engine::ReadFile(file).value_or(""));
  for (std::string line; std::getline(lines, line);) {
    const nlohmann::json entry = nlohmann::json::parse(line, nullptr, /*allow_exceptions=*/false);
    if (entry.is_object() && entry.value("type", "") == type) take(entry);
  }
}

// Every test leaves its file, an empty one too, so that the check knows which tests ran.
class Ledger : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo& info) override {
    if (const auto folder = LedgerFolder())
      WriteLedger(*folder, std::string(info.test_suite_name()) + "." + info.name(), Heard());
    Heard().clear();
  }
};

[[maybe_unused]] const bool kListening = [] {
  // Registered while the program's statics are built, so before the tests run. GoogleTest owns the
  // listener from here on and deletes it.
  testing::UnitTest::GetInstance()->listeners().Append(new Ledger);
  return true;
}();

}  // namespace

void KeepAnalytics(const std::filesystem::path& dataFolder) {
  if (!LedgerFolder()) return;
  // The channel's service hears each event with its own properties only.
  Keep(dataFolder / "analytics_counts.jsonl", "event", [](const nlohmann::json& entry) {
    const nlohmann::json properties = entry.value("properties", nlohmann::json::object());
    nlohmann::json keys = nlohmann::json::array();
    for (const auto& [key, value] : properties.items()) keys.push_back(key);
    nlohmann::json heard = {{"event", entry.value("event", "")}, {"keys", keys}};
    // The pages are part of the catalogue too.
    if (heard["event"] == "click_page") heard["page"] = properties.value("page", "");
    // Keys are sorted both in the list and in the dump, so the same event with the same keys gives
    // the same text and is kept once, for example {"event":"click","keys":["item"]}.
    Heard().insert(heard.dump());
  });
  // User properties come from the other log, and only their names are kept, each as a line of its
  // own.
  for (const char* type : {"profile_set", "profile_set_once"}) {
    Keep(dataFolder / "analytics_events.jsonl", type, [](const nlohmann::json& entry) {
      const nlohmann::json properties = entry.value("properties", nlohmann::json::object());
      for (const auto& [key, value] : properties.items())
        Heard().insert(nlohmann::json{{"user", key}}.dump());
    });
  }
}

}  // namespace test
