/*
 * Plays the whole game headless on a disk that begins to refuse writes, once for each kind of
 * refusal. One level is saved normally, then the disk refuses while a second is played, the game
 * is paused, closed and started again. After each stage the save in the data folder is compared
 * with the first one, and at the end the disk is repaired to show that saving resumes.
 */
#include <gtest/gtest.h>

#include <optional>

#include "app/app.h"
#include "crash/saved_progress.h"
#include "data/player_data.h"
#include "engine/engine.h"
#include "home/start_from_home.h"
#include "playtest/solve.h"
#include "rewards/finish/finish_layer.h"
#include "support/engine_test.h"
#include "support/refusing_storage.h"

// The disk fills up, or turns read-only, in the middle of play: the save from before stays whole and
// readable, the game plays on, and the next start on a working disk has that save.
namespace game {
namespace {

namespace fs = std::filesystem;

// The parameter is the error that the disk reports when it refuses a write.
class RefusingDisk : public test::PlayTest, public testing::WithParamInterface<std::errc> {
 protected:
  RefusingDisk() { StartGame(); }

  void StartGame() {
    // Takes down the running game before the next is built. The data folder and the disk belong to
    // the fixture, so a restart finds the same files and the same refusal.
    app.reset();
    app.emplace(
        AppSetup{{.dataFolder = dataFolder.path(), .offline = true, .cashBags = false, .guides = false},
                 clock,
                 disk,
                 /*seed=*/1,
                 /*headless=*/true});
    driver.Frames();
  }

  // From the open board to the home screen, the board solved.
  void PlayALevel() {
    ASSERT_TRUE(driver.WaitFor(test::BoardIsUp, 30)) << "the level screen opens";
    ClearPopups();
    playtest::Solve(driver);
    // Waits for input to be enabled too, as the tap on the home button comes soon after and needs
    // it.
    ASSERT_TRUE(driver.WaitFor(
        [] { return root().GetInChildren<FinishLayer>(engine::Among::Active) && Input::Instance().enabled; },
        30));
    ClearPopups();
    driver.Tap("homeBtn");
    ASSERT_TRUE(driver.WaitFor(test::HomeIsUp, 30)) << "the home screen comes up";
    test::CloseBoard(driver);
  }
  // Closing one popup may uncover another, so it looks again after a second, up to eight times,
  // and returns at the first look that finds none.
  void ClearPopups() {
    for (int i = 0; i < 8; ++i) {
      driver.Wait(1);
      if (root().FindDescendant("commonConfirm")) {
        driver.Tap("btnCancel");
      } else if (root().FindDescendant("BoxPanel") || root().FindDescendant("ItemReceiveLayer")) {
        driver.Tap("btnNormal");
      } else {
        return;
      }
    }
  }
  // True if a write left a temporary file anywhere under the data folder or if a save was set
  // aside.
  bool LeftOvers() const {
    for (const auto& entry : fs::recursive_directory_iterator(dataFolder.path()))
      if (entry.path().extension() == ".tmp") return true;
    return SomethingSetAside(dataFolder.path());
  }

  // Declared before the app, so it is destroyed after it and is still there while the game shuts
  // down.
  test::RefusingStorage disk;
  std::optional<App> app;
};

TEST_P(RefusingDisk, LosesNoEarlierSaveWhileTheGamePlaysOnAndTheNextStartHasIt) {
  PlayALevel();
  const std::optional<Progress> saved = OnDisk(dataFolder.path());
  ASSERT_TRUE(saved);
  // One level won takes the player from level 1 to 2. This is the save that all later checks hold
  // on to.
  ASSERT_EQ(saved->Grown("level"), 2);

  disk.Refuse(GetParam());
  driver.Tap("开 始");
  PlayALevel();
  // The level in memory moves on to 3 although the file stays at 2.
  EXPECT_EQ(PlayerData::Instance().level, 3) << "the game plays on";
  engine().SetPaused(true);
  driver.Frames();
  engine().SetPaused(false);
  driver.Wait(3);
  EXPECT_TRUE(test::HomeIsUp()) << "back from a pause";
  EXPECT_GT(disk.refused(), 0);
  EXPECT_TRUE(Logged("cannot be saved")) << "the log says what happened";
  engine().Quit();
  // The game is taken down while the disk still refuses, so a last attempt to save on the way out
  // is covered as well.
  app.reset();
  const std::optional<Progress> kept = OnDisk(dataFolder.path());
  ASSERT_TRUE(kept) << "the save stays readable";
  // Compares the full contents, so a change to something other than the level would show too.
  EXPECT_EQ(kept->ToJson(), saved->ToJson());
  EXPECT_FALSE(LeftOvers()) << "half-written files are taken away, and nothing was set aside";

  // Started again on the same disk, the game plays from that save.
  StartGame();
  ASSERT_TRUE(driver.WaitFor(test::HomeIsUp, 30));
  // The new game reads the file, so the win that was only in memory is gone and the player is back
  // at level 2.
  EXPECT_EQ(PlayerData::Instance().level, 2);
  test::CloseBoard(driver);
  driver.Tap("开 始");
  PlayALevel();
  app.reset();
  // A second session on the refusing disk must leave the save alone just as the first did.
  EXPECT_EQ(OnDisk(dataFolder.path())->ToJson(), saved->ToJson());

  // Repaired before the start, so this session can both read the old save and write a new one.
  disk.Repair();
  StartGame();
  ASSERT_TRUE(driver.WaitFor(test::HomeIsUp, 30));
  EXPECT_EQ(PlayerData::Instance().level, 2) << "the last save that the disk took";
  test::CloseBoard(driver);
  driver.Tap("开 始");
  PlayALevel();
  // Level 2 is won once more, and this time the win reaches the file.
  EXPECT_EQ(OnDisk(dataFolder.path())->Grown("level"), 3) << "saving again";
}

INSTANTIATE_TEST_SUITE_P(Saves, RefusingDisk,
                         testing::Values(std::errc::no_space_on_device, std::errc::read_only_file_system),
                         [](const auto& info) {
                           // Names the two runs by the fault, so a failure shows which one it was.
                           // Test names may hold only letters, digits and underscores.
                           return info.param == std::errc::no_space_on_device ? "Full" : "ReadOnly";
                         });

}  // namespace
}  // namespace game
