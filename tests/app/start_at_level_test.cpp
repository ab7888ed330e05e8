/*
 * Starts the game at level 40, once online and once offline, and compares the player's ranks with
 * the config row due at that level. Each run has its own folder and App, and the checks begin
 * after the player data has been handled.
 */
#include "app/app.h"
#include "config/config_mgr.h"
#include "data/local_setting.h"
#include "data/player_data.h"
#include "support/engine_test.h"

namespace game {
namespace {

using StartAtLevel = test::PlayTest;

// playtest's --level: the same player in the save and on the server, with the ranks due by then.
TEST_F(StartAtLevel, GivesThePlayerTheRanksDueAndPlentyOnBothSides) {
  for (const bool offline : {false, true}) {
    // Declared before the App and so destroyed after it, which keeps the folder there while the
    // App shuts down.
    const test::TempFolder folder;
    const App app({{.dataFolder = folder.path(), .offline = offline}, clock, storage, 1, true, /*level=*/40});
    ASSERT_TRUE(driver.WaitFor([] { return PlayerData::Instance().hasHandled; }));
    driver.Wait(2);
    const PlayerData& player = PlayerData::Instance();
    EXPECT_EQ(player.level, 40) << offline;
    EXPECT_EQ(player.uid != 0, !offline) << "online, the server's account answered the login";
    const ConfLvl* due = ConfigMgr::Instance().GetRelatedLvlConfByLevel(40);
    ASSERT_NE(due, nullptr);
    EXPECT_EQ(player.roleLvl, due->hero);
    EXPECT_EQ(player.houseLvl, due->house);
    EXPECT_EQ(player.marryCnt, due->Wife_number);
    // marryCnt is a ceiling: the list of wives may be shorter, but not longer.
    EXPECT_LE(static_cast<int>(player.wives.size()), player.marryCnt);
    EXPECT_GE(player.energy, 100);
    EXPECT_GE(player.tipCnt, 50);
    EXPECT_GE(player.diamond, 1000);
    EXPECT_TRUE(LocalSetting::Instance().wrongTileGuideDone());
  }
}

}  // namespace
}  // namespace game
