/*
 * Buys and wears a board skin and a sky by taps, then checks them at home, on the board and after
 * a restart. StartGame builds the app on the fixture's data folder, which outlives the app, so a
 * second call shows what was really kept. PlayALevel has to succeed before BoardWears, which reads
 * the running level.
 */
#include <optional>

#include "app/app.h"
#include "data/player_data.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "framework/assets/assets_manager.h"
#include "home/home.h"
#include "home/scenery/random_cloud_move.h"
#include "home/start_from_home.h"
#include "home/wives/home_wife_scroll.h"
#include "puzzle/board/cells/tile_actor.h"
#include "puzzle/board/tiles_manager.h"
#include "puzzle/level/game_bg.h"
#include "puzzle/level/game_controller.h"
#include "puzzle/level/in_game.h"
#include "support/engine_test.h"
#include "ui_toolkit/tip_bubble.h"

namespace game {
namespace {

SpritePtr Picture(const std::string& path) {
  return AssetsManager::Load<Sprite>("Assets/Res/" + path + ".png");
}

// The real game and its own server, dressed by taps, played, and started again from the same data folder.
class DressFlow : public test::PlayTest {
 protected:
  void StartGame(int level) {
    // The old game is taken down before the new one is built, so the two do not share the data
    // folder at the same time.
    app.reset();
    app.emplace(AppSetup{{.dataFolder = dataFolder.path(), .cashBags = false},
                         clock,
                         storage,
                         /*seed=*/1,
                         /*headless=*/true,
                         level});
    ASSERT_TRUE(driver.WaitFor(test::HomeIsUp, 30)) << "the home screen comes up";
    test::CloseBoard(driver);
  }
  void TapAndWait(const std::string& what) {
    driver.Tap(what);
    driver.Wait(0.6);
  }
  void PlayALevel() {
    driver.Tap("开 始");
    // The board can be visible while input is still off, so the wait covers both.
    ASSERT_TRUE(driver.WaitFor(
        [] {
          return InGame::instance() && InGame::instance()->node().activeInHierarchy() &&
                 Input::Instance().enabled;
        },
        30));
  }
  static Ref<Home>& home() { return Home::instance(); }
  static TilesManager& board() { return *InGame::instance()->gameController->tilesManager; }
  // Checks the tile and the background against the pictures numbered by the skin: for 4,
  // word_normal_4 and Level/4.
  static bool BoardWears(int skin) {
    return board().TileAt(0, 0)->GetTileSprite("word_normal") ==
               Picture("Dress/Level/word_normal_" + std::to_string(skin)) &&
           InGame::instance()->node().GetInChildren<GameBG>()->bg->sprite ==
               Picture("Dress/Level/" + std::to_string(skin));
  }

  std::optional<App> app;
};

TEST_F(DressFlow, ASkinAndASkyAreChosenWornOnTheBoardAndAtHomeAndKeptAfterARestart) {
  StartGame(60);
  PlayerData& player = PlayerData::Instance();
  const int diamonds = player.diamond;
  const RandomCloudMove& clouds = Find("clouds").Require<RandomCloudMove>();
  ASSERT_FALSE(clouds.cloudsUsed().empty());
  // Kept to compare later: the clouds must have moved on by the time the dress-up is saved.
  const float cloudX = clouds.cloudsUsed().front().imgCloud->node().anchoredPosition.x;
  EXPECT_EQ(home()->ThisHomeWifeScroll->AllWifeList().size(), player.wives.size())
      << "every recruit stands there";
  EXPECT_FALSE(Find("viewport").Require<ScrollView>().horizontal)
      << player.wives.size() << " fit without scrolling";
  Snap("flow_home_before");

  TapAndWait("装扮");
  TapAndWait("棋盘");
  TapAndWait("Level_4");
  ASSERT_TRUE(driver.Sees("200"));
  driver.Tap("购买解锁");
  ASSERT_TRUE(driver.Sees("购买成功"));
  driver.Wait(1.5);
  TapAndWait("ReturnBtn");
  TapAndWait("天空");
  TapAndWait("Sky_2");
  // The save button covers neither the dialog's title nor anyone's words.
  const Rect save = Find("OkBtn").worldBounds();
  ASSERT_TRUE(Find("OkBtn").activeInHierarchy());
  const auto overlaps = [&](const Node& other) {
    const Rect both = save.Intersection(other.worldBounds());
    // Both sides have to be positive, so rectangles that merely touch do not count: a button
    // ending at x 100 and a label starting there share a width of 0.
    return both.width() > 0 && both.height() > 0;
  };
  EXPECT_FALSE(overlaps(*Find("ContentGroup").FindDescendant("plaque"))) << "the title plaque";
  for (const TipBubble* bubble : root().GetAllInChildren<TipBubble>(Among::Active))
    EXPECT_FALSE(overlaps(bubble->node())) << bubble->node().name;
  Snap("flow_dress_save");
  driver.Tap("保 存");
  ASSERT_TRUE(driver.Sees("保存成功"));
  // The skin's price of 200 is the whole cost, so 500 diamonds would become 300; choosing the sky
  // takes nothing.
  EXPECT_EQ(player.diamond, diamonds - 200);
  EXPECT_NE(Find("skyBase").FindDescendant("2"), nullptr) << "the home wears the new sky";
  EXPECT_GT(clouds.cloudsUsed().front().imgCloud->node().anchoredPosition.x, cloudX) << "the clouds drift";
  Snap("flow_home_dressed");
  TapAndWait("closeBtn");

  PlayALevel();
  EXPECT_TRUE(BoardWears(4));
  Snap("flow_board_dressed");

  // No level is given this time, and the player is fetched anew, since the earlier reference
  // belongs to the game before the restart.
  StartGame(0);
  EXPECT_EQ(PlayerData::Instance().GetDressedId("Level"), 4);
  EXPECT_NE(Find("skyBase").FindDescendant("2"), nullptr);
  PlayALevel();
  EXPECT_TRUE(BoardWears(4)) << "the skin is kept after a restart";
}

}  // namespace
}  // namespace game
