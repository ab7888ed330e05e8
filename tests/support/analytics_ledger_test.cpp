#include "support/analytics_ledger.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "support/temp_folder.h"

extern char** environ;

namespace test {
namespace {

// The exit status of `body` run in a child of this process.
int InAChild(const std::function<int()>& body) {
  const pid_t child = fork();
  if (child == 0) _exit(body());
  int status = -1;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A run that skipped the clearing found 1,415 files of an earlier one and took them for its own.
TEST(AnalyticsLedger, CountsOnlyTheFilesOfTheCurrentRun) {
  const TempFolder folder;
  const std::filesystem::path& ledger = folder.path();
  folder.Write(kLedgerRun, StampText("earlier", ThisRun()));
  WriteLedger(ledger, "Flow.Earlier", {R"({"event":"open"})"});
  // A file from before the ledger carried stamps.
  folder.Write("Flow.Unstamped", R"({"event":"open"})"
                                 "\n");
  folder.Write(kLedgerRun, StampText("current", ThisRun()));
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

// A run that cleared the ledger and stopped before its check left its stamp behind: a later run that skips
// the clearing must not write under it, nor its check take it.
TEST(AnalyticsLedger, AStampLeftByAnotherRunCountsForNone) {
  const std::string run = ThisRun();
  ASSERT_FALSE(run.empty());
  const std::string pid = run.substr(0, run.find(':'));
  // The older form without a run, an empty run, this process itself, a process that is not its parent, and
  // its parent's pid as it was when an earlier process held it.
  std::vector<std::string> stale{"earlier\n", StampText("earlier", ""),
                                 StampText("earlier", ProcessOf(getpid())), StampText("earlier", pid + ":1")};
  if (ProcessOf(1) != run) stale.push_back(StampText("earlier", ProcessOf(1)));
  for (const std::string& left : stale) {
    SCOPED_TRACE(left);
    const TempFolder folder;
    folder.Write(kLedgerRun, left);
    EXPECT_EQ(LedgerRun(folder.path()), std::nullopt);
    WriteLedger(folder.path(), "Flow.Later", {R"({"event":"open"})"});
    EXPECT_FALSE(WrittenInRun(folder.path(), "Flow.Later", "earlier"));
    EXPECT_EQ(TakeLedgerRun(folder.path()), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / kLedgerRun)) << "the check clears it all the same";
  }
}

// This process stands for ctest: it starts the clearing, and then a test of its own run and one of another.
TEST(AnalyticsLedger, TheClearingStampsTheRunThatStartedIt) {
  const TempFolder folder;
  const std::filesystem::path ledger = folder.path() / "ledger";
  folder.Write("ledger/Flow.Old", "{}\n");
  std::string program = CMAKE_PROGRAM, define = "-DLEDGER=" + ledger.string(), option = "-P",
              script = PROJECT_FOLDER "/tests/ledger/clear_ledger.cmake";
  std::vector<char*> arguments{program.data(), define.data(), option.data(), script.data(), nullptr};
  pid_t clearing = 0;
  ASSERT_EQ(posix_spawn(&clearing, CMAKE_PROGRAM, nullptr, nullptr, arguments.data(), environ), 0);
  int status = -1;
  waitpid(clearing, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_FALSE(std::filesystem::exists(ledger / "Flow.Old")) << "the ledger is emptied";

  std::ifstream file(ledger / kLedgerRun);
  std::string stamp;
  ASSERT_TRUE(std::getline(file, stamp));
  EXPECT_EQ(InAChild([&] {
              WriteLedger(ledger, "Flow.Mine", {});
              return LedgerRun(ledger) == stamp ? 0 : 1;
            }),
            0)
      << "a test of the run that cleared the ledger writes under its stamp";
  EXPECT_TRUE(WrittenInRun(ledger, "Flow.Mine", stamp));
  EXPECT_EQ(LedgerRun(ledger), std::nullopt) << "a process of another run sees none";
  EXPECT_EQ(InAChild([&] { return TakeLedgerRun(ledger) == stamp ? 0 : 1; }), 0) << "its check takes it";
  EXPECT_EQ(InAChild([&] { return LedgerRun(ledger) ? 1 : 0; }), 0) << "once";
}

}  // namespace
}  // namespace test
