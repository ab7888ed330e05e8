#include <fcntl.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <ranges>
#include <sstream>
#include <string>
#include <vector>

#include "crash/kill_play.h"
#include "crash/saved_progress.h"
#include "engine/io/file.h"
#include "support/temp_folder.h"

// The real game played in a child process and killed with SIGKILL at random moments, in a level, a mode, a
// purchase or a cash bag, again and again on one data folder. What the disk held before a kill must be there
// after it, and the next start must have it. KILLS and KILL_SEED in the environment set the run's length and
// its dice.
//
// Three kills in four are aimed: the child goes for a mode, a purchase or a cash bag, and the kill falls
// soon after it names one, so that a short run reaches modes and purchases however fast the machine plays.
// Until a kill of the run has landed in an aim, one that would fall after the child has left it waits for
// the child's next time there.
namespace game {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

uint64_t FromEnvironment(const char* name, uint64_t fallback) {
  const char* value = std::getenv(name);
  return value ? std::stoull(value) : fallback;
}

constexpr KillAim kAims[] = {KillAim::Anywhere, KillAim::Mode, KillAim::Purchase, KillAim::CashBag};
// How long an aimed kill waits for its aim before it falls wherever the child is.
constexpr auto kAimBound = std::chrono::seconds(45);
// A bag is over in a few seconds, and seven in ten kills aimed at one fell in it before they waited for the
// next; six aimed kills leave the child time enough to reach a bag.
constexpr uint64_t kSureOfACashBag = 24;

// The things that the child named after its start's report, whole lines only.
std::vector<std::string> Named(const std::string& said) {
  std::vector<std::string> names;
  size_t from = said.find('\n');
  for (size_t end; from != std::string::npos && (end = said.find('\n', from + 1)) != std::string::npos;
       from = end)
    names.push_back(said.substr(from + 1, end - from - 1));
  return names;
}

TEST(Kills, AfterEveryKillTheDiskAndTheNextStartHaveAllThatWasSaved) {
  const uint64_t kills = FromEnvironment("KILLS", 24);
  const uint64_t seed = FromEnvironment("KILL_SEED", 16);
  std::mt19937_64 dice(seed);
  test::TempFolder home;
  // KILL_FOLDER keeps the data for a look afterwards.
  const fs::path folder = std::getenv("KILL_FOLDER") ? fs::path(std::getenv("KILL_FOLDER")) : home / "data";
  const fs::path log = home / "child.log";

  Progress before;  // On the disk after the last kill.
  Progress first;   // After the first.
  std::map<std::string, int> killedIn, begun;
  std::map<KillAim, int> landedIn;
  int startsSeen = 0, diedByThemselves = 0, changedSaves = 0, aimedAgain = 0;
  for (uint64_t k = 0; k < kills && !testing::Test::HasFailure(); ++k) {
    SCOPED_TRACE(fmt::format("kill {} of run {}", k + 1, seed));
    int pipeEnds[2];
    ASSERT_EQ(pipe2(pipeEnds, O_CLOEXEC), 0);
    const KillAim aim = kAims[k % std::size(kAims)];
    // Cash bags come only from the server, so a child aimed at them plays online.
    const bool offline = dice() % 2 && aim != KillAim::CashBag;
    const uint64_t childSeed = dice();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipeEnds[0]);
      const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (out < 0) _exit(2);  // no log to tell the parent anything by
      dup2(out, STDOUT_FILENO);
      dup2(out, STDERR_FILENO);
      PlayUntilKilled(folder, offline, childSeed, static_cast<int>(k), aim, pipeEnds[1]);
    }
    close(pipeEnds[1]);

    // From the first moments of the start-up to some levels or a mode into the play; aimed, a little after
    // the child has gone for its aim.
    const auto anywhere = std::chrono::milliseconds(200 + dice() % 12000);
    auto afterAim = std::chrono::milliseconds(dice() % 2500);
    auto killAt = Clock::now() + (aim == KillAim::Anywhere ? anywhere : kAimBound);
    bool aimed = false;
    size_t unseen = 0;  // the first name not yet looked at for the aim
    std::string said;
    int status = 0;
    bool ended = false;
    while (!ended && Clock::now() < killAt) {
      pollfd reading{pipeEnds[0], POLLIN, 0};
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(killAt - Clock::now());
      if (poll(&reading, 1, std::max<int>(1, left.count())) > 0) {
        char block[4096];
        const ssize_t count = read(pipeEnds[0], block, sizeof block);
        if (count > 0) said.append(block, count);
        if (count == 0) ended = waitpid(child, &status, 0) == child;
      }
      if (aim == KillAim::Anywhere) continue;
      const std::vector<std::string> names = Named(said);
      if (!aimed && std::ranges::any_of(names | std::views::drop(unseen),
                                        [aim](const std::string& name) { return AimOf(name) == aim; })) {
        aimed = true;
        killAt = std::min(killAt, Clock::now() + afterAim);
      }
      // Left before the kill: the next time there, the kill falls sooner after the child names it.
      if (aimed && landedIn[aim] == 0 && AimOf(names.back()) != aim) {
        aimed = false;
        unseen = names.size();
        afterAim /= 2;
        ++aimedAgain;
        killAt = Clock::now() + kAimBound;
      }
    }
    const std::optional<Progress> lastSeen = OnDisk(folder);
    if (!ended) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
    }
    // What the child named just before the kill tells where the kill found it.
    char block[4096];
    for (ssize_t count; (count = read(pipeEnds[0], block, sizeof block)) > 0;) said.append(block, count);
    close(pipeEnds[0]);
    if (ended) {
      ++diedByThemselves;
      ADD_FAILURE() << "the game ended by itself, with status " << status << ":\n"
                    << engine::ReadFile(log).value_or("");
    }

    const std::optional<Progress> after = OnDisk(folder);
    ASSERT_TRUE(lastSeen && after) << "a save that cannot be read";
    EXPECT_FALSE(SomethingSetAside(folder)) << "the start found a save it could not read";
    EXPECT_TRUE(after->Covers(*lastSeen)) << Show(*after) << " lacks some of " << Show(*lastSeen);
    EXPECT_TRUE(after->Covers(before)) << Show(*after) << " lacks some of " << Show(before);
    if (!said.empty()) {
      ++startsSeen;
      const auto lineEnd = said.find('\n');
      const nlohmann::json report = nlohmann::json::parse(said.substr(0, lineEnd));
      const Progress started = Progress::FromJson(report.at("progress"));
      EXPECT_TRUE(started.Covers(before)) << "the start had " << Show(started) << ", the disk "
                                          << Show(before) << (offline ? " offline" : "");
      // Online, the server may have heard of a level passed or an ingot spent after the last save.
      if (offline && !before.grown.empty())
        EXPECT_EQ(CountsLost(before, started, report.at("judgeRenews")), "")
            << "offline, the disk is all there is";
      // The child names each thing it goes on to do, so the last name is where it was killed.
      std::istringstream names(said.substr(lineEnd + 1));
      std::string name, last = "the first screen";
      while (std::getline(names, name)) ++begun[last = name];
      ++killedIn[last];
      ++landedIn[AimOf(last)];
    } else {
      ++killedIn["the start"];
    }
    changedSaves += after->ToJson() != before.ToJson();
    if (k == 0) first = *after;
    before = *after;
  }
  std::cout << fmt::format(
      "{} kills (run {}): {} starts reached the first screen, {} ended by themselves, the save moved on "
      "between {} pairs of kills, and stood at {}; {} times a kill waited for the child's next time there\n",
      kills, seed, startsSeen, diedByThemselves, changedSaves, Show(before), aimedAgain);
  for (const auto& [where, times] : killedIn) std::cout << fmt::format("  {} killed in {}\n", times, where);
  for (const auto& [what, times] : begun) std::cout << fmt::format("  {} begun {} times\n", what, times);

  // A run whose saves stood still, or whose kills never found the game at its riskiest, proved little.
  if (testing::Test::HasFailure()) return;
  EXPECT_GT(changedSaves, static_cast<int>(kills / 4)) << "the saves moved on between few kills";
  EXPECT_GT(before.Grown("level"), first.Grown("level")) << "the player got no further";
  if (kills >= std::size(kAims)) {
    EXPECT_GT(landedIn[KillAim::Mode], 0) << "no kill in a mode";
    EXPECT_GT(landedIn[KillAim::Purchase], 0) << "no kill in a purchase";
  }
  if (kills >= kSureOfACashBag) EXPECT_GT(landedIn[KillAim::CashBag], 0) << "no kill in a cash bag";
}

}  // namespace
}  // namespace game
