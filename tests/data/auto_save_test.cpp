/*
 * Checks when AutoSave stores the player's data, by driving frames, pauses and quits and then
 * counting what was saved. The first fixture counts saves from the log and energy ticks through a
 * data link, while StoredLevel reads back what was really stored. Tests that expect a save raise
 * OnDataVerified first, since nothing is saved before it. The second fixture runs an engine of its
 * own on storage that can fail, and starts it twice on one folder to see what lasted.
 */
#include "data/auto_save.h"

#include <nlohmann/json.hpp>

#include "data/data_links.h"
#include "data/init_mark.h"
#include "data/player_data.h"
#include "data/sync_local.h"
#include "engine/task/wait.h"
#include "framework/dialogs/waiting.h"
#include "framework/events/game_global.h"
#include "framework/prefs/prefs_manager.h"
#include "framework/time/time_util.h"
#include "support/failing_storage.h"
#include "support/window_test.h"

namespace game {
namespace {

// Answers the server's time once `*answer` holds one.
Task<std::optional<int64_t>> PingUntil(const std::optional<int64_t>* answer) {
  while (!*answer) co_await NextFrame();
  // The optional is read again each frame, so a test holds a sync open for as long as it leaves it
  // empty.
  co_return *answer;
}

Task<std::optional<int64_t>> FailedPing() { co_return std::nullopt; }

class AutoSaveTest : public test::WindowTest {
 protected:
  AutoSaveTest() {
    PrefsManager::Initialize(/*autoSave=*/true, "kv_prelm");
    PlayerData::Instance().Init();
    DataLinks::Instance().updateEnergy = [this] { ++ticks; };
    InitMark::Instance().hasNetwork = true;
    // Added last, so that it finds the preferences, the player's data, the tick link and the
    // network mark in place.
    saver = &root().Add<AutoSave>();
  }

  // Each save writes the whole model to the log.
  static bool IsSave(std::string_view line) { return line.starts_with(R"({"uid":)"); }

  // Value and mark together make a change. PauseAndQuitSaveWhateverElseIsGoingOn assigns the level
  // alone, as those saves must not depend on the mark.
  void Change(int level) {
    PlayerData::Instance().level = level;
    SyncLocal::SetDataChanged(true);
  }
  // 0 stands for no save at all, so the tests use levels from 2 up.
  static int StoredLevel() {
    const std::string save = PrefsManager::GetString("player_data");
    return save.empty() ? 0 : Json::parse(save).at("level").get<int>();
  }

  AutoSave* saver;
  int saves = 0;
  int ticks = 0;
  // Declared after `saves`, so it is destroyed first and its callback never counts into a dead
  // member.
  engine::LogCapture saveCounter{[this](engine::LogLevel, std::string_view line) { saves += IsSave(line); },
                                 engine::LogCapture::Mode::Overhear};
};

TEST_F(AutoSaveTest, NothingIsSavedOrTickedBeforeTheDataIsVerified) {
  Change(2);
  driver.Wait(2);
  EXPECT_EQ(saves, 0);
  EXPECT_EQ(ticks, 0);
  // A pause saves at once when the data is verified, so it is tried here as well as the passing of
  // time.
  engine().SetPaused(true);
  engine().SetPaused(false);
  EXPECT_EQ(saves, 0);
  EXPECT_EQ(StoredLevel(), 0);
}

TEST_F(AutoSaveTest, AllTheChangesOfAFrameMakeOneSave) {
  Events().OnDataVerified.Raise();
  Change(2);
  Change(3);
  Change(4);
  driver.Frames(1);
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(StoredLevel(), 4);
  // More frames without a new change add no save: the first one used the change up.
  driver.Frames(5);
  EXPECT_EQ(saves, 1);
  Change(5);
  driver.Frames(2);
  EXPECT_EQ(saves, 2);
  EXPECT_EQ(StoredLevel(), 5);
}

TEST_F(AutoSaveTest, TheEnergyRefillTicksOnceASecond) {
  Events().OnDataVerified.Raise();
  // The first tick comes with the first frame and the others a second apart: still 1 after 0.9
  // seconds, 2 after 1.1 and 5 after 4.1.
  driver.Frames(1);
  EXPECT_EQ(ticks, 1);
  driver.Wait(0.9);
  EXPECT_EQ(ticks, 1);
  driver.Wait(0.2);
  EXPECT_EQ(ticks, 2);
  driver.Wait(3);
  EXPECT_EQ(ticks, 5);
}

TEST_F(AutoSaveTest, ASaveOfflineMarksTheDataForTheNextLogin) {
  Events().OnDataVerified.Raise();
  // Clears any earlier mark, so that the check below speaks of the online pause alone.
  SyncLocal::SetDataChanged(false);
  engine().SetPaused(true);
  EXPECT_FALSE(SyncLocal::DataChanged());
  InitMark::Instance().hasNetwork = false;
  engine().SetPaused(false);
  engine().SetPaused(true);
  // Read from the preferences, where the next start can find it. The two saves are the two pauses;
  // the resume between them adds none.
  EXPECT_EQ(engine().preferences().GetInt("data_changed"), 1);
  EXPECT_EQ(saves, 2);
}

TEST_F(AutoSaveTest, PauseAndQuitSaveWhateverElseIsGoingOn) {
  Events().OnDataVerified.Raise();
  // Never filled, so the resume sync stays open to the end of the test.
  const std::optional<int64_t> never;
  DataLinks::Instance().pingServerTime = [&] { return PingUntil(&never); };
  int pauses = 0;
  Events().OnGamePause.Add(saver, [&] { ++pauses; });
  engine().SetPaused(true);
  engine().SetPaused(false);
  // Without a sync under way the rest would prove nothing.
  ASSERT_TRUE(saver->isSyncing());
  PlayerData::Instance().level = 6;
  engine().SetPaused(true);
  EXPECT_EQ(StoredLevel(), 6);
  PlayerData::Instance().level = 7;
  engine().Quit();
  EXPECT_EQ(StoredLevel(), 7);
  // Two pauses and the quit, each with a save; the quit raises no OnGamePause.
  EXPECT_EQ(saves, 3);
  EXPECT_EQ(pauses, 2);
}

TEST_F(AutoSaveTest, AChangeDuringTheResumeSyncIsSavedAfterIt) {
  Events().OnDataVerified.Raise();
  std::optional<int64_t> serverTime;
  DataLinks::Instance().pingServerTime = [&] { return PingUntil(&serverTime); };
  std::vector<bool> syncing;
  Events().OnApplicationFocusSync.Add(saver, [&](bool on) { syncing.push_back(on); });
  engine().SetPaused(true);
  engine().SetPaused(false);
  // Taken after the pause, which makes a save of its own.
  const int savesBefore = saves;
  const int ticksBefore = ticks;
  Change(8);
  // Long enough for a save and two ticks, had the sync not held them back.
  driver.Wait(2);
  EXPECT_EQ(saves, savesBefore);
  EXPECT_EQ(ticks, ticksBefore);
  EXPECT_TRUE(root().GetInChildren<Waiting>());
  // The server is 100 seconds behind the client, and the difference is client less server, hence
  // 100 below.
  serverTime = TimeUtil::ClientTime() - 100;
  driver.Frames(3);
  EXPECT_FALSE(saver->isSyncing());
  EXPECT_FALSE(root().GetInChildren<Waiting>());
  EXPECT_EQ(saves, savesBefore + 1);
  EXPECT_EQ(StoredLevel(), 8);
  EXPECT_EQ(SyncLocal::TimeDiff(), 100);
  EXPECT_EQ(syncing, std::vector({true, false}));
}

TEST_F(AutoSaveTest, AFailedResumeSyncLeavesTheClocksAlone) {
  Events().OnDataVerified.Raise();
  // A value set beforehand shows that a failed ping neither replaces the difference nor resets it
  // to 0.
  SyncLocal::SetTimeDiff(30);
  DataLinks::Instance().pingServerTime = &FailedPing;
  engine().SetPaused(true);
  engine().SetPaused(false);
  driver.Frames(2);
  EXPECT_FALSE(saver->isSyncing());
  EXPECT_EQ(SyncLocal::TimeDiff(), 30);
}

// The change, the pause and the quit would each save verified data; after the clearing none may,
// or the cleared player would be back on the disk.
TEST_F(AutoSaveTest, ClearedDataIsNeverSavedAgain) {
  Events().OnDataVerified.Raise();
  Events().OnClearUserData.Raise();
  Change(9);
  driver.Frames(3);
  engine().SetPaused(true);
  engine().Quit();
  EXPECT_EQ(saves, 0);
  EXPECT_EQ(StoredLevel(), 0);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

class AutoSaveOnFailingDiskTest : public test::PlayTest {
 protected:
  // Called twice in one test, with the same disk and folder, so that the second engine finds what
  // the first one stored.
  void Start() {
    running.emplace(engine::EngineSetup{clock, disk, dataFolder.path()});
    PrefsManager::Initialize(/*autoSave=*/true, "kv_prelm");
    PlayerData::Instance().Init();
    InitMark::Instance().hasNetwork = true;
  }

  test::FailingStorage disk;
  // Declared after the disk it refers to, so that it is destroyed before it.
  std::optional<engine::Engine> running;
};

TEST_F(AutoSaveOnFailingDiskTest, ASaveTheDiskRefusedIsTriedAgainAfterAWhile) {
  Start();
  engine::Scene::Instance().root().Add<AutoSave>();
  Events().OnDataVerified.Raise();
  PlayerData::Instance().level = 3;
  SyncLocal::SetDataChanged(true);
  // Set only after Start, so that the start-up's own writes are not refused.
  disk.FailAt(0, test::FailingStorage::Fault::Lasting);
  driver.Frames(2);
  EXPECT_TRUE(Logged("cannot be saved"));
  disk.Repair();
  // No new change follows the repair, so AutoSave has to come back to the refused save by itself.
  driver.Wait(1.5);
  running.reset();
  Start();
  PlayerData::Instance().LoadFromLocal();
  EXPECT_EQ(PlayerData::Instance().level, 3);
}

}  // namespace
}  // namespace game
