#include <fcntl.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <iostream>
#include <optional>
#include <random>
#include <set>

#include "app/app.h"
#include "crash/saved_progress.h"
#include "data/player_data.h"
#include "engine/io/file.h"
#include "home/home.h"
#include "home/start_from_home.h"
#include "playtest/popups.h"
#include "playtest/solve.h"
#include "rewards/finish/finish_layer.h"
#include "support/pointing_hand.h"
#include "support/temp_folder.h"
#include "tutorial/guides/home/home_guide_parts.h"

// The real game played in a child process and killed with SIGKILL at random moments, again and again on one
// data folder. What the disk held before a kill must be there after it, and the next start must have it.
// KILLS and KILL_SEED in the environment set the run's length and its dice.
namespace game {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

void CloseWhatIsOpen(playtest::Driver& driver) {
  playtest::ClearPopups(driver, 1);
  for (const char* close : {"btnClose", "closeBtn", "首 页"}) {
    const Node* button = Scene::Instance().root().FindDescendant(close);
    if (button && button->activeInHierarchy()) return driver.Tap(close);
  }
}

// The child: starts the game, says what it started with, then plays level after level until it is killed.
// The first start gives the player energy for hundreds of levels; each start comes an hour after the last.
[[noreturn]] void PlayUntilKilled(const fs::path& folder, bool offline, uint64_t seed, int start,
                                  int report) {
  try {
    VirtualClock clock;
    clock.SetNow(clock.Now() + std::chrono::hours(start));
    DiskStorage storage;
    App app({{.dataFolder = folder, .offline = offline, .cashBags = false, .guides = false},
             clock,
             storage,
             seed,
             /*headless=*/true,
             /*level=*/start == 0 ? 1 : 0});
    playtest::Driver driver(clock);
    driver.Frames();
    if (!driver.WaitFor([] { return test::HomeIsUp() || test::BoardIsUp(); }, 60)) _exit(3);
    const std::string line = Show(Progress::Of(PlayerData::Instance())) + "\n";
    if (write(report, line.data(), line.size()) != static_cast<ssize_t>(line.size())) _exit(4);
    std::mt19937_64 dice(seed);
    for (;;) {
      try {
        // The guides that show up on the way, followed as a player follows them.
        if (const Node* hand = test::PointingHand()) {
          driver.Wait(0.5);
          driver.TapAt(test::Fingertip(*hand));
          driver.Wait(0.5);
        } else if (test::HomeIsUp()) {
          test::CloseBoard(driver);
          // The ranks and the house as they fall due, so that they are progress to keep too.
          for (const char* rankUp : {"fortuneGodUpBtn", "roleUpBtn", "houseUpBtn"}) {
            Node* button = Home::instance()->node().FindDescendant(rankUp);
            if (button && Offered(*button)) {
              driver.Tap(rankUp);
              driver.Wait(3);
              CloseWhatIsOpen(driver);
            }
          }
          driver.Tap("开 始");
          (void)driver.WaitFor(test::BoardIsUp, 30);
        } else if (test::BoardIsUp()) {
          playtest::ClearPopups(driver, 1);
          playtest::Solve(driver);
          (void)driver.WaitFor(
              [] { return Scene::Instance().root().GetInChildren<FinishLayer>(Among::Active) != nullptr; },
              30);
          playtest::ClearPopups(driver, 1);
          driver.Tap(dice() % 2 ? "homeBtn" : "spendBtn");
        } else {
          CloseWhatIsOpen(driver);
        }
      } catch (const playtest::Failure&) {
        // Something else is open, such as a panel that a guide led to.
        try {
          CloseWhatIsOpen(driver);
        } catch (const playtest::Failure&) {
          driver.Wait(1);
        }
      }
    }
  } catch (const std::exception& error) {
    fmt::print(stderr, "the game stopped: {}\n", error.what());
    _exit(2);
  }
}

uint64_t FromEnvironment(const char* name, uint64_t fallback) {
  const char* value = std::getenv(name);
  return value ? std::stoull(value) : fallback;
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
  int startsSeen = 0, diedByThemselves = 0, changedSaves = 0;
  for (uint64_t k = 0; k < kills && !testing::Test::HasFailure(); ++k) {
    SCOPED_TRACE(fmt::format("kill {} of run {}", k + 1, seed));
    int pipeEnds[2];
    ASSERT_EQ(pipe2(pipeEnds, O_CLOEXEC), 0);
    const bool offline = dice() % 2;
    const uint64_t childSeed = dice();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipeEnds[0]);
      const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      dup2(out, STDOUT_FILENO);
      dup2(out, STDERR_FILENO);
      PlayUntilKilled(folder, offline, childSeed, static_cast<int>(k), pipeEnds[1]);
    }
    close(pipeEnds[1]);

    // From the first moments of the start-up to some levels into the play.
    const auto killAt = Clock::now() + std::chrono::milliseconds(200 + dice() % 9000);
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
    }
    const std::optional<Progress> lastSeen = OnDisk(folder);
    if (!ended) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
    }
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
      const Progress started = Progress::FromJson(nlohmann::json::parse(said));
      // Online, the server may have heard of a level passed after the last save.
      if (offline) EXPECT_EQ(started.level, std::max(before.level, 1)) << "offline, the disk is all there is";
      EXPECT_TRUE(started.Covers(before)) << "the start had " << Show(started) << ", the disk "
                                          << Show(before) << (offline ? " offline" : "");
    }
    changedSaves += after->ToJson() != before.ToJson();
    before = *after;
  }
  std::cout << fmt::format(
      "{} kills (run {}): {} starts reached the first screen, {} ended by themselves, the save moved on "
      "between {} pairs of kills, and stood at {}\n",
      kills, seed, startsSeen, diedByThemselves, changedSaves, Show(before));
}

}  // namespace
}  // namespace game
