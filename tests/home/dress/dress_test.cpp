/*
 * Drives the dress-up panel by taps on the running app and compares what is on screen with the
 * player data, the tutorial registry, the red dots and the tracked events. The usual path is to
 * open a type, pick an item, then save, buy, try on or close. A pick shows in the scenery or on
 * the preview board before it is saved; what is worn is kept in player().dress->makeup, and ground
 * and board show their item 1 while they have no entry there. Server failures are scripted before
 * the panel opens. The waits after taps let the panel settle before the checks.
 */
#include "home/dress/dress.h"

#include "config/config_mgr.h"
#include "config/tables/conf_dress.h"
#include "data/player_data.h"
#include "data/red_dot_mgr.h"
#include "engine/ui/label.h"
#include "framework/events/game_global.h"
#include "framework/prefs/prefs_manager.h"
#include "home/dress/dress_fixture.h"
#include "home/dress/dress_item.h"
#include "puzzle/board/cells/tile_actor.h"
#include "puzzle/board/tiles_manager.h"
#include "puzzle/board/widgets/answer_tile.h"
#include "sandbox/game_server.h"
#include "tutorial/runner/tutorial_manager.h"

namespace game::test {
namespace {

TEST_F(DressPanel, TheSaveButtonShowsOnlyWhileAnOwnedPickDiffersFromWhatIsWorn) {
  Open("地面");
  EXPECT_FALSE(Shows("OkBtn"));
  Pick("Ground_2");
  // Ground_2 is owned and not worn, which are the two conditions for the button.
  EXPECT_TRUE(Shows("OkBtn"));
  EXPECT_TRUE(ShowsPicture("groundImg", "Dress/Ground/2")) << "the home shows the pick at once";
  Pick("Ground_1");
  EXPECT_FALSE(Shows("OkBtn")) << "the worn one again";
  Snap("dress_items");
}

// A tutorial's step is passed when the save button is not on offer, so the registry must know of it exactly
// while it shows, however it goes.
TEST_F(DressPanel, TheSaveButtonIsOnOfferToTutorialsExactlyWhileItShows) {
  // The steps build on each other. The save makes Ground_2 the worn item, so from then on Ground_1
  // is the pick that differs and Ground_2 the one that hides the button. Reordering them changes
  // the expected values.
  const struct {
    const char* action;
    std::function<void()> act;
    bool shows;
  } steps[] = {
      {"a new pick", [this] { Pick("Ground_2"); }, true},
      {"the save",
       [this] {
         driver.Tap("保 存");
         // Longer than the other waits, as the save must be answered before the button goes.
         driver.Wait(1.5);
       },
       false},
      {"another pick", [this] { Pick("Ground_1"); }, true},
      {"the worn one again", [this] { Pick("Ground_2"); }, false},
      {"a third pick", [this] { Pick("Ground_1"); }, true},
      {"closing",
       [this] {
         driver.Tap("closeBtn");
         driver.Wait(0.6);
       },
       false},
      {"reopening", [this] { Open("地面"); }, false},
  };
  Open("地面");
  for (const auto& [action, act, shows] : steps) {
    act();
    EXPECT_EQ(Shows("OkBtn"), shows) << "after " << action;
    EXPECT_EQ(TutorialManager::Instance().getUI("OkBtn") != nullptr, shows) << "after " << action;
  }
  // Closing dropped the third pick, Ground_1, so the saved Ground_2 is still worn.
  EXPECT_EQ(player().GetDressedId("Ground"), 2);
}

// A locked item is tried on through the dialog's cancel button; closing forgets every pick, also of a type
// that nothing was worn of, so a later save holds only what was picked after.
TEST_F(DressPanel, PicksLeftUnsavedAreForgottenOnClosingAndNeverSavedLater) {
  // Nothing may be worn by an entry of its own at the start, or the exact comparison of the makeup
  // below would not hold.
  ASSERT_TRUE(player().dress && player().dress->makeup.empty());
  Open("地面");
  // The player does not own Ground_4, so tapping it opens the dialog instead of picking it.
  Pick("Ground_4");
  ASSERT_TRUE(DialogOpen());
  Snap("dress_buy_confirm");
  driver.Tap("试 穿");
  driver.Wait(0.6);
  EXPECT_TRUE(ShowsPicture("groundImg", "Dress/Ground/4"));
  EXPECT_FALSE(Shows("OkBtn")) << "an item not owned cannot be saved";
  // A pick that could be saved is left behind on purpose: if closing kept it, Ground would turn up
  // in the save of the sky.
  Pick("Ground_2");
  EXPECT_TRUE(Shows("OkBtn"));
  driver.Tap("closeBtn");
  driver.Wait(0.6);
  EXPECT_TRUE(ShowsPicture("groundImg", "Dress/Ground/1")) << "closing shows the worn set again";
  EXPECT_FALSE(Shows("panel"));

  Open("天空");
  EXPECT_FALSE(Shows("OkBtn")) << "the earlier picks are gone";
  Pick("Sky_2");
  driver.Tap("保 存");
  EXPECT_TRUE(driver.Sees("保存成功"));
  // The whole map is compared, so a leftover Ground entry would fail here.
  EXPECT_EQ(player().dress->makeup, (std::map<std::string, int>{{"Sky", 2}}));
  EXPECT_FALSE(Shows("OkBtn"));
  const auto used = Tracked("dress_use");
  ASSERT_EQ(used.size(), 1u) << "one per saved entry";
  EXPECT_EQ(used[0].value("id", ""), "Sky_2");
}

TEST_F(DressPanel, ABoughtItemOpensEvenWhenTheReadAfterThePurchaseFails) {
  const int diamonds = player().diamond;
  // The outage lies on the makeup route and not on the purchase, so the purchase succeeds and the
  // read after it fails. The item must then be unlocked by the purchase's own answer.
  app->localServer()->Script({.kind = sandbox::Outcome::Kind::Outage, .route = "game/decorate/makeup"});
  Open("棋盘");
  Pick("Level_4");
  EXPECT_TRUE(driver.Sees("暂未拥有该装扮，立即购买?"));
  driver.Tap("购买解锁");
  EXPECT_TRUE(driver.Sees("购买成功"));
  // The price of 200 is taken once, whatever becomes of the read.
  EXPECT_EQ(player().diamond, diamonds - 200);
  EXPECT_TRUE(player().GetDressConfig("Level", 4)->isUnlock());
  EXPECT_FALSE(Find("Level_4").FindDescendant("lockIcon")->activeSelf());
  EXPECT_TRUE(Shows("OkBtn")) << "the bought item is picked";
  const auto unlocked = Tracked("dress_unlock");
  ASSERT_EQ(unlocked.size(), 1u);
  EXPECT_EQ(unlocked[0].value("id", ""), "Level_4");

  // Leaves the failed read time to end, which must not lock the item again.
  driver.Wait(1.5);
  Pick("Level_4");
  EXPECT_FALSE(DialogOpen()) << "it is not offered again";
}

// A type's dot marks an item that became the player's and was not looked at yet. A bought skin is looked at
// as it is bought, so it leaves no mark, now, once the server's read of the bought set is in, or after a new
// start; a skin earned by a level and not looked at keeps the board's dot until it is tapped.
TEST_F(DressPanel, ABoughtSkinLeavesNoDotAndAnEarnedOneKeepsItsOwnUntilTapped) {
  // Reads the dot on the board's button in the list of types, which can be seen after going back
  // from the items.
  const auto boardDot = [] {
    return Find("TypeGroup").Find("Level")->FindDescendant("redIcon")->activeSelf();
  };
  // The count behind the home screen's dot, which stays above 0 while an item of some type is
  // unseen.
  const auto homeDot = [] { return RedDotMgr::Instance().Get(RedDotType::Dress) > 0; };
  player().newDress["Level"] = {2};  // As the pass of level 20 left it.
  Open("棋盘");
  EXPECT_TRUE(Find("Level_2").FindDescendant("redIcon")->activeSelf());
  // Level_4 is still locked, and a locked item carries no dot.
  EXPECT_FALSE(Find("Level_4").FindDescendant("redIcon")->activeSelf());
  Pick("Level_4");
  driver.Tap("购买解锁");
  EXPECT_TRUE(driver.Sees("购买成功"));
  driver.Wait(1.5);  // The read of the bought set is in.
  EXPECT_FALSE(player().IsDressNew("Level", 4)) << "bought, so looked at";
  EXPECT_FALSE(Find("Level_4").FindDescendant("redIcon")->activeSelf());
  driver.Tap("ReturnBtn");
  driver.Wait(0.6);
  EXPECT_TRUE(boardDot()) << "the earned skin is still to be looked at";
  EXPECT_TRUE(homeDot());
  Snap("dress_board_dot_for_the_earned_skin");
  driver.Tap("棋盘");
  driver.Wait(0.6);
  // Tapping the earned skin counts as looking at it and clears its mark; no save is needed.
  Pick("Level_2");
  driver.Tap("ReturnBtn");
  driver.Wait(0.6);
  EXPECT_FALSE(boardDot()) << "looked at";
  EXPECT_FALSE(homeDot());
  driver.Tap("closeBtn");
  driver.Wait(0.6);

  // The old app must be gone before the new one starts on the same data folder, clock and storage.
  // What the second start knows of the purchase therefore comes from saved or served data and not
  // from memory.
  app.reset();
  app.emplace(AppSetup{{.dataFolder = dataFolder.path()}, clock, storage, 1, true, 0});
  WaitForHome();
  EXPECT_TRUE(player().GetDressConfig("Level", 4)->isUnlock());
  EXPECT_FALSE(player().IsDressNew()) << "the next start marks nothing already bought";
  EXPECT_FALSE(homeDot());
  driver.Tap("装扮");
  driver.Wait(0.6);
  EXPECT_FALSE(boardDot());
}

TEST_F(DressPanel, WithTooFewIngotsNothingIsBought) {
  // Less than the item costs, so the purchase must be refused before anything is taken.
  player().diamond = 100;
  Open("地面");
  Pick("Ground_4");
  driver.Tap("购买解锁");
  EXPECT_TRUE(driver.Sees("元宝不足"));
  EXPECT_EQ(player().diamond, 100);
  EXPECT_FALSE(player().GetDressConfig("Ground", 4)->isUnlock());
  // The refused item does not stay on show; the worn ground is back.
  EXPECT_TRUE(ShowsPicture("groundImg", "Dress/Ground/1"));
}

TEST_F(DressPanel, AnItemEarnedByPlayingOffersTheNextLevel) {
  // Scenery_3 is earned at level 300 and the player is at 60, so the dialog offers a way to the
  // level instead of a purchase.
  Open("远景");
  Pick("Scenery_3");
  EXPECT_EQ(Find("labelTip").Require<Label>().text(),
            "完成第<size=40><color=#FF9000> 300 </color></size>关后解锁");
  driver.Tap("前往关卡");
  WaitForLevel();
  EXPECT_FALSE(Shows("panel")) << "the panel closes as the level starts";
}

// The skin shows on a board of its own, which leaves the level under way and its cash bag alone.
TEST_F(DressPanel, TheSkinPreviewLoadsItsOwnBoardOnceAndTellsTheLevelNothing) {
  // A mark in the level's saved state: if the preview handled its board like a real level, this
  // value could change. The default of -1 in the later read tells a lost key from a kept 3.
  PrefsManager::SetInt("redBagIndex", 3);
  int loads = 0;
  // Counts the event that a real level raises once loaded; the preview must not raise it.
  Events().OnLevelLoaded.Add(&root(), [&loads] { ++loads; });
  Open("棋盘");
  // With the first opening this makes three, so a preview that added its tiles anew would show
  // three rows of candidates.
  for (int opening = 0; opening < 2; ++opening) {
    driver.Tap("ReturnBtn");
    driver.Wait(0.6);
    driver.Tap("棋盘");
    driver.Wait(0.6);
  }
  Snap("dress_board");
  const TilesManager& board = Find("tilesManager").Require<TilesManager>();
  // Board and tiles are read below, so a board that was not set up ends the test here.
  ASSERT_TRUE(board.isSetuped);
  EXPECT_EQ(Find("tilesManager").GetAllInChildren<AnswerTile>().size(), board.config().answer.size())
      << "one row of candidates however often it opens";
  EXPECT_EQ(PrefsManager::GetInt("redBagIndex", -1), 3);
  EXPECT_EQ(loads, 0);
  Pick("Level_2");
  EXPECT_TRUE(ShowsPicture("LevelBg", "Dress/Level/2"));
  ASSERT_TRUE(Shows("OkBtn"));
  // The button lies over the preview, so its rectangle must not meet that of a candidate, or the
  // player could not see the skin there.
  const Rect button = Find("OkBtn").worldBounds();
  for (const AnswerTile* tile : Find("tilesManager").GetAllInChildren<AnswerTile>())
    EXPECT_TRUE(tile->node().worldBounds().Intersection(button).empty())
        << "the save button hides a candidate";
  // The tile's own picture must change too, not just the background behind the board.
  EXPECT_EQ(board.TileAt(0, 0)->GetTileSprite("word_normal"),
            AssetsManager::Load<Sprite>("Assets/Res/Dress/Level/word_normal_2.png"));
}

// The frame marks what is saved: a locked item tried on moves it nowhere, and a reopened list agrees.
TEST_F(DressPanel, TheFrameStaysOnTheSavedItemWhileALockedOneIsTriedOn) {
  // Written straight into the player data before the panel opens, so item 2 counts as saved
  // without a save by taps.
  player().dress->makeup["Ground"] = 2;
  // Lists the rows marked as selected; comparing the whole list also catches a second frame left
  // behind.
  const auto framed = [] {
    std::vector<std::string> rows;
    for (const DressItem* item : Find("ItemContent").GetAllInChildren<DressItem>())
      if (item->isSelect) rows.push_back(item->node().name);
    return rows;
  };
  using Rows = std::vector<std::string>;
  Open("地面");
  EXPECT_EQ(framed(), Rows{"Ground_2"});
  Pick("Ground_4");
  driver.Tap("试 穿");
  driver.Wait(0.6);
  ASSERT_TRUE(ShowsPicture("groundImg", "Dress/Ground/4")) << "tried on";
  EXPECT_EQ(framed(), Rows{"Ground_2"}) << "a locked pick moves no frame";
  // Going back and in again rebuilds the view while the locked item is still tried on, which must
  // not pass for the saved one.
  driver.Tap("ReturnBtn");
  driver.Wait(0.6);
  driver.Tap("地面");
  driver.Wait(0.6);
  EXPECT_EQ(framed(), Rows{"Ground_2"}) << "the list opens again on what is saved";
  // Nothing is saved here: for an owned item the pick alone moves the frame.
  Pick("Ground_1");
  EXPECT_EQ(framed(), Rows{"Ground_1"}) << "an owned pick takes the frame";
}

TEST_F(DressPanel, AFailedSaveKeepsWhatIsWornAndShowsItAgain) {
  app->localServer()->Script({.kind = sandbox::Outcome::Kind::Outage, .route = "game/decorate/makeup"});
  Open("地面");
  // Picks of two types go into one save, so its failure has to bring back both the ground and the
  // board.
  Pick("Ground_2");
  driver.Tap("ReturnBtn");
  driver.Wait(0.6);
  driver.Tap("棋盘");
  driver.Wait(0.6);
  Pick("Level_2");
  const TilesManager& board = Find("tilesManager").Require<TilesManager>();
  // The board must first show skin 2, or the later check for skin 1 would prove no change.
  ASSERT_EQ(board.TileAt(0, 0)->GetTileSprite("word_normal"),
            AssetsManager::Load<Sprite>("Assets/Res/Dress/Level/word_normal_2.png"));
  driver.Tap("保 存");
  ASSERT_TRUE(driver.WaitFor([this] { return driver.Sees("放 弃"); }, 5)) << "the retry dialog";
  // Giving up in the retry dialog is what ends the save as failed; until then it could still be
  // tried again.
  driver.Tap("放 弃");
  EXPECT_TRUE(driver.WaitFor([this] { return driver.Sees("保存失败"); }, 2));
  // No part of the failed save may reach the player data, and no use of an item is tracked for it.
  EXPECT_TRUE(player().dress->makeup.empty());
  EXPECT_TRUE(Tracked("dress_use").empty());
  EXPECT_TRUE(ShowsPicture("groundImg", "Dress/Ground/1")) << "the home shows the worn ground again";
  EXPECT_TRUE(ShowsPicture("LevelBg", "Dress/Level/1"));
  EXPECT_EQ(board.TileAt(0, 0)->GetTileSprite("word_normal"),
            AssetsManager::Load<Sprite>("Assets/Res/Dress/Level/word_normal_1.png"))
      << "and the board its worn skin";
  EXPECT_FALSE(Shows("OkBtn"));
}

// Blocked cells would hide the skin, so such a level is shown by level 100.
TEST_F(DressPanel, ThePreviewBoardTakesLevel100WhenThePlayersLevelHasBlockedCells) {
  ConfigMgr& config = ConfigMgr::Instance();
  int blocked = 0;
  // Finds the first level with blocked cells instead of naming one, so the test follows the level
  // tables when they change. The search stops at the first hit, and 0 means none was found below
  // 1000.
  for (int level = 1; level < 1000 && !blocked; ++level) {
    const auto conf = config.GetQuestionConfByLvl(level);
    if (conf && !conf->barrier.empty()) blocked = level;
  }
  ASSERT_NE(blocked, 0) << "some level has blocked cells";
  const auto plain = config.GetQuestionConfByLvl(player().level);
  // The player's own level must be free of blocked cells, or the first half would not show a level
  // that stands for itself.
  ASSERT_TRUE(plain && plain->barrier.empty());
  const TilesManager& board = Find("tilesManager").Require<TilesManager>();
  Open("棋盘");
  EXPECT_EQ(board.config().id, plain->id) << "a plain level shows itself";
  // The board picks its level as the list opens, so the changed level takes effect after going
  // back and in again.
  player().level = blocked;
  driver.Tap("ReturnBtn");
  driver.Wait(0.6);
  driver.Tap("棋盘");
  driver.Wait(0.6);
  EXPECT_EQ(board.config().id, config.GetQuestionConfByLvl(100)->id);
  EXPECT_TRUE(board.config().barrier.empty());
}

}  // namespace
}  // namespace game::test
