#include "support/analytics_ledger.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace test {
namespace {

// A run that skipped the clearing found 1,415 files of an earlier one and took them for its own.
TEST(AnalyticsLedger, CountsOnlyTheFilesOfTheCurrentRun) {
  const TempFolder folder;
  const std::filesystem::path& ledger = folder.path();
  folder.Write(kLedgerRun, "earlier\n");
  WriteLedger(ledger, "Flow.Earlier", {R"({"event":"open"})"});
  // A file from before the ledger carried stamps.
  folder.Write("Flow.Unstamped", R"({"event":"open"})"
                                 "\n");
  folder.Write(kLedgerRun, "current\n");
  WriteLedger(ledger, "Flow/Current", {});

  EXPECT_FALSE(WrittenInRun(ledger, "Flow.Earlier", "current"));
  EXPECT_TRUE(WrittenInRun(ledger, "Flow.Earlier", "earlier"));
  EXPECT_FALSE(WrittenInRun(ledger, "Flow.Unstamped", "current"));
  EXPECT_TRUE(WrittenInRun(ledger, "Flow/Current", "current"));
  EXPECT_FALSE(WrittenInRun(ledger, "Flow.Absent", "current"));

  // The check ends the run: tests of a later run that is not cleared write files that count for no run.
  EXPECT_EQ(TakeLedgerRun(ledger), "current");
  EXPECT_EQ(LedgerRun(ledger), std::nullopt);
  WriteLedger(ledger, "Flow/Current", {R"({"event":"open"})"});
  EXPECT_FALSE(WrittenInRun(ledger, "Flow/Current", "current"));
  EXPECT_EQ(TakeLedgerRun(ledger), std::nullopt);
}

}  // namespace
}  // namespace test
