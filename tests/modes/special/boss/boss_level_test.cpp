/*
 * Plays a small three-idiom board through a beast level and checks where the beast sits, when a
 * solved idiom counts as a hit, and whether the level ends in a win or an escape. The fixture
 * opens the spring event in the online config and ties the level manager to the board; Load then
 * brings up the performer that boss() reads. Fill solves idioms, and driver.Wait lets the entrance
 * and the beast's moves play out before the next check. Config and player record are shared state,
 * so a test changes them ahead of the step that reads them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "app/spring_wiring.h"
#include "config/config_mgr.h"
#include "data/progress/player_config_host.h"
#include "data/sync_local.h"
#include "framework/events/game_global.h"
#include "modes/special/boss/boss_bubble.h"
#include "modes/special/boss/boss_end_layer.h"
#include "modes/special/boss/boss_level_begin_ani.h"
#include "modes/special/boss/boss_level_performance.h"
#include "modes/special/special_level_manager.h"
#include "puzzle/board/board_fixture.h"

namespace game {
namespace {

using test::Cell;

// ThreeIdioms on level 20 while the spring event runs, with a beast of three hits: 万马奔腾 across row 6
// (blanks 马, 腾), 腾云驾雾 down from its 腾 (blank 驾), 雾里看花 across row 3 (blanks 看, freed by 驾, and
// 花).
class BossLevelTest : public test::BoardTest {
 protected:
  // The config has to be initialised before its online part is overwritten here. With startLevel
  // 10, level 20 lies inside the event, and bossHp 3 matches the three idioms of the board.
  BossLevelTest() {
    EXPECT_EQ(Await(ConfigMgr::Instance().Init()), "");
    ConfigMgr::Instance().SetHost(std::make_shared<PlayerConfigHost>());
    player().level = kLevel;
    ConfTheSpring& spring = ConfigMgr::Instance().GetOnlineConf().theSpring;
    spring = {.startLevel = 10, .bossHp = 3, .fireworksMax = 100, .nianMax = 10, .timeLeft = 3600};
    WireSpring();
    SpecialLevelManager::Instance().Init(board(), bus());
  }
  static constexpr int kLevel = 20;
  // The cast to a reference throws std::bad_cast if the level got another kind of performer, so a
  // test can't read the wrong one.
  static BossLevelPerformance& boss() {
    return dynamic_cast<BossLevelPerformance&>(*SpecialLevelManager::Instance().performance());
  }
  // Null means that no result window is up, so the tests use this both to ask whether the level
  // has a result and to read it.
  static BossEndLayer* EndLayer() {
    Node* window = root().FindDescendant("BossEndLayer");
    return window ? window->Get<BossEndLayer>() : nullptr;
  }
  int Beasts() const {
    int shown = 0;
    for (Node& item : board().groupSpecial->children()) shown += item.Get<BossBubble>() ? 1 : 0;
    return shown;
  }
  // The entrance is over and the beast sits on its idiom.
  void LoadAndWaitForBeast(const ConfFirst& level) {
    Load(level);
    driver.Wait(2.5);
  }
  bool Finished() {
    const std::vector<std::string> heard = TakeEvents();
    return std::ranges::count(heard, "game_finish") > 0;
  }
};

TEST_F(BossLevelTest, ThreeHitsOnThreeIdiomsWinAndTheLevelEndsOnlyOnceTheResultIsTaken) {
  LoadAndWaitForBeast(test::ThreeIdioms());
  ASSERT_EQ(boss().mod, SpecialLevelMod::Boss) << "the beast masks gold levels";
  EXPECT_EQ(root().FindDescendant("BossBeginAni"), nullptr) << "the entrance has gone";
  // The last argument of idiomAt picks the direction: false for the idiom running across through
  // the cell, true for the one running down.
  EXPECT_EQ(boss().currentSpecialGroup, &idiomAt(1, 6, false));
  EXPECT_EQ(boss().curSpecialTile.get(), &cell(1, 6)) << "the first cell that no other idiom shares";
  EXPECT_EQ(Beasts(), 1);

  Fill({{{2, 6}, "马"}, {{4, 6}, "腾"}});
  driver.Wait(1.2);
  EXPECT_EQ(boss().curSpecialCount, 1);
  // 腾云驾雾 starts at (4, 6), but that cell belongs to 万马奔腾 too, so the beast takes the next one
  // down, (4, 5).
  EXPECT_EQ(boss().curSpecialTile.get(), &cell(4, 5)) << "on to the idiom the player turns to";
  EXPECT_TRUE(cell(4, 5).specialItem());
  EXPECT_FALSE(cell(1, 6).specialItem()) << "the beast changed hands";
  EXPECT_EQ(Beasts(), 1);
  Fill({{{4, 4}, "驾"}});
  driver.Wait(1.2);
  EXPECT_EQ(boss().curSpecialCount, 2);
  // 看 can be filled because 驾 went in before. The window is looked for without a wait, as the
  // result is settled with the hit itself.
  Fill({{{6, 3}, "看"}, {{7, 3}, "花"}});
  ASSERT_TRUE(board().groupManager.IsAllGroupRight());
  ASSERT_NE(EndLayer(), nullptr) << "the third hit wins";
  EXPECT_TRUE(EndLayer()->data().isWin);
  EXPECT_EQ(player().lastHasResultBossLevel, kLevel);
  EXPECT_EQ(player().nianProgress, 1);

  // Four seconds pass with the window left open, which shows that time alone does not let
  // game_finish out.
  driver.Wait(4);
  EXPECT_FALSE(Finished()) << "the finished board waits for the window";
  EXPECT_EQ(Beasts(), 0);
  driver.Tap("继 续");
  driver.Wait(2);
  EXPECT_FALSE(boss().isEndShowing);
  EXPECT_TRUE(Finished());
}

// The board judges in its list order, and one 腾 finishes both 万马奔腾 and 腾云驾雾: the beast sits on the
// later of the two.
TEST_F(BossLevelTest, ACellThatFinishesTheBeastsIdiomAndAnEarlierCrossingOneHitsBeforeTheEscapeTest) {
  // With four hits needed and two set by hand below, the order of counting decides the outcome.
  // Hit first: 3 hits and one idiom left make 4, still enough. Escape test first: 2 and one left
  // make 3, and the beast would be gone.
  ConfigMgr::Instance().GetOnlineConf().theSpring.bossHp = 4;
  LoadAndWaitForBeast(test::ThreeIdioms());
  TileActorGroup* across = &idiomAt(1, 6, false);
  TileActorGroup* down = &idiomAt(4, 6, true);
  const auto& groups = board().groupManager.tileGroups();
  // Gives an iterator into the board's own list, so comparing two of them compares the order in
  // which the idioms are judged.
  const auto position = [&groups](const TileActorGroup* idiom) {
    return std::ranges::find_if(groups, [idiom](const auto& group) { return group.get() == idiom; });
  };
  TileActorGroup* later = position(across) < position(down) ? down : across;
  // Count and idiom are written straight into the performer; SetCurSpecialGroup then moves the
  // beast to a cell of that idiom.
  boss().curSpecialCount = 2;
  boss().currentSpecialGroup = later;
  boss().SetCurSpecialGroup();
  driver.Wait(1);
  ASSERT_EQ(boss().curSpecialTile.get(), board().groupManager.GetFirstNotCrossTile(*later));
  // Leaves the shared 腾 as the last blank of both idioms. Neither is solved yet, so the count has
  // to stay at 2.
  Fill({{{2, 6}, "马"}, {{4, 4}, "驾"}});
  driver.Wait(1.2);
  ASSERT_EQ(boss().curSpecialCount, 2);

  Fill({{{4, 6}, "腾"}});
  EXPECT_EQ(boss().curSpecialCount, 3) << "counted once, though both idioms turned right";
  EXPECT_EQ(EndLayer(), nullptr) << "one idiom left for the last hit: no escape";
  driver.Wait(1.2);
  EXPECT_EQ(boss().currentSpecialGroup, &idiomAt(4, 3, false)) << "on to the last idiom";
  Fill({{{6, 3}, "看"}, {{7, 3}, "花"}});
  ASSERT_NE(EndLayer(), nullptr);
  EXPECT_TRUE(EndLayer()->data().isWin);
  EXPECT_EQ(boss().curSpecialCount, 4);
}

TEST_F(BossLevelTest, AnIdiomSolvedDuringTheEntranceIsNoHitAndNoSeatForTheBeast) {
  // One of the three idioms is solved without a hit, which leaves two. Two hits can still be made
  // from them; with the fixture's three the beast could no longer be beaten.
  ConfigMgr::Instance().GetOnlineConf().theSpring.bossHp = 2;
  Load(test::ThreeIdioms());
  // There is no wait after Load, so the fill below falls into the entrance.
  ASSERT_NE(root().FindDescendant("BossBeginAni"), nullptr) << "the entrance plays";
  ASSERT_EQ(board().groupManager.GetCurrentGroup(), &idiomAt(1, 6, false));
  Fill({{{2, 6}, "马"}, {{4, 6}, "腾"}});
  driver.Wait(2.5);
  ASSERT_EQ(root().FindDescendant("BossBeginAni"), nullptr);
  EXPECT_EQ(boss().curSpecialCount, 0) << "no beast was there to hit";
  ASSERT_NE(boss().currentSpecialGroup, nullptr);
  EXPECT_FALSE(boss().currentSpecialGroup->IsRight());
  EXPECT_EQ(boss().currentSpecialGroup, board().groupManager.GetCurrentGroup()) << "where the player is";
  EXPECT_EQ(boss().curSpecialTile.get(), &cell(4, 5));
  EXPECT_EQ(Beasts(), 1);
  EXPECT_EQ(EndLayer(), nullptr);
}

// Saved at once: a game killed with the window open must not offer the level's beast again.
TEST_F(BossLevelTest, AResultMarksThePlayersDataChanged) {
  // The switch is static and outlives the test, so its old value is put back at the end.
  const bool wasOpen = SyncLocal::dataChangeOpen();
  SyncLocal::SetDataChangeOpen(true);
  // The fill brings the hits from 2 to 3. That wins against 3, while against 25 the two idioms
  // left could make it 5 at most, so the beast escapes. Both results must mark the data.
  for (const int hp : {3, 25}) {
    ConfigMgr::Instance().GetOnlineConf().theSpring.bossHp = hp;
    // The first round records a result for this level, so the second round needs the record set
    // back to get a beast again.
    player().lastHasResultBossLevel = kLevel - 1;
    LoadAndWaitForBeast(test::ThreeIdioms());
    // Cleared after loading, so that a change seen below comes from the result and not from the
    // set-up.
    SyncLocal::SetDataChanged(false);
    boss().curSpecialCount = 2;
    Fill({{{2, 6}, "马"}, {{4, 6}, "腾"}});
    ASSERT_NE(EndLayer(), nullptr) << hp;
    EXPECT_EQ(EndLayer()->data().isWin, hp == 3);
    EXPECT_TRUE(SyncLocal::DataChanged()) << hp;
    // Closes this round's window, or EndLayer() could find it again in the next round.
    driver.Tap("继 续");
    driver.Wait(1);
  }
  SyncLocal::SetDataChangeOpen(wasOpen);
}

TEST_F(BossLevelTest, AWinAfterTheEventRanOutStillShowsItsResultAndLetsTheLevelEnd) {
  LoadAndWaitForBeast(test::ThreeIdioms());
  // The event closes while the beast is already seated, so the level is played on as a beast level
  // with the event over.
  ConfigMgr::Instance().GetOnlineConf().theSpring.timeLeft = 0;
  Fill({{{2, 6}, "马"}, {{4, 6}, "腾"}});
  driver.Wait(1.2);
  Fill({{{4, 4}, "驾"}});
  driver.Wait(1.2);
  Fill({{{6, 3}, "看"}, {{7, 3}, "花"}});
  ASSERT_NE(EndLayer(), nullptr);
  EXPECT_EQ(EndLayer()->data().state, static_cast<int>(SpringState::Close));
  EXPECT_EQ(player().nianProgress, 0) << "a closed event takes no progress";
  driver.Wait(2);
  EXPECT_TRUE(driver.Sees("继 续")) << "the window opened all the same";
  driver.Tap("继 续");
  driver.Wait(2);
  EXPECT_FALSE(boss().isEndShowing);
  EXPECT_TRUE(Finished());
}

TEST_F(BossLevelTest, ARestoredBoardWithTooFewIdiomsLeftLetsTheBeastEscapeBeforeItsEntrance) {
  LoadAndWaitForBeast(test::ThreeIdioms());
  Fill({{{2, 6}, "马"}, {{4, 6}, "腾"}, {{4, 4}, "驾"}});
  // The save holds the filled cells but not the hits: two idioms come back solved, and the count
  // starts at 0. That leaves 0 + 1 against 3, where the played board had 2 + 1.
  const std::string save = board().GetSaveString();
  ASSERT_EQ(EndLayer(), nullptr) << "two hits and one idiom left: it can still be beaten";

  Load(test::ThreeIdioms(), save);
  ASSERT_NE(EndLayer(), nullptr) << "no hits, and one idiom left for three";
  EXPECT_FALSE(EndLayer()->data().isWin);
  EXPECT_EQ(player().lastHasResultBossLevel, kLevel);
  // The same wait that seats the beast on a fresh board, so a late entrance would show up here.
  driver.Wait(2.5);
  EXPECT_EQ(Beasts(), 0) << "no beast comes on after its result";
  EXPECT_EQ(root().FindDescendant("BossBeginAni"), nullptr);
  driver.Tap("继 续");
  driver.Wait(0.3);
  EXPECT_FALSE(boss().isEndShowing);
}

TEST_F(BossLevelTest, NoCurrentIdiomLeavesTheBeastAndAnIdiomSharedEverywhereCarriesItOnItsFirstCell) {
  LoadAndWaitForBeast(test::ThreeIdioms());
  TileActorGroup* idiom = boss().currentSpecialGroup;
  const Ref<TileActor> seat = boss().curSpecialTile;
  // Having no current idiom must not unseat the beast: idiom, cell and bubble stay as they were.
  board().groupManager.SetCurrentGroup(nullptr);
  EXPECT_EQ(boss().currentSpecialGroup, idiom);
  EXPECT_EQ(boss().curSpecialTile.get(), seat.get());
  EXPECT_EQ(Beasts(), 1);

  // 万马奔腾 across row 4, each of its characters in an idiom that runs down through it.
  LoadAndWaitForBeast(test::MakeLevel({{"万马奔腾", 1, 4},
                                       {"万紫千红", 1, 4, true},
                                       {"心猿意马", 2, 7, true},
                                       {"奔走相告", 3, 4, true},
                                       {"热气腾腾", 4, 7, true}},
                                      {{2, 5}, {3, 2}}));
  TileActorGroup& across = idiomAt(1, 4, false);
  // Confirms the case under test: with no unshared cell to offer, the lookup gives null and the
  // first cell has to serve.
  ASSERT_EQ(board().groupManager.GetFirstNotCrossTile(across), nullptr);
  boss().currentSpecialGroup = &across;
  boss().SetCurSpecialGroup();
  driver.Wait(1);
  EXPECT_EQ(boss().curSpecialTile.get(), &cell(1, 4));
  EXPECT_TRUE(dynamic_cast<BossBubble*>(cell(1, 4).specialItem().get()));
  EXPECT_EQ(Beasts(), 1);
}

TEST_F(BossLevelTest, TheHitsAreKeptForTheirOwnLevelOnly) {
  LoadAndWaitForBeast(test::ThreeIdioms());
  Fill({{{2, 6}, "马"}, {{4, 6}, "腾"}});
  // SaveGame is what writes the hits to the prefs, together with the level they belong to.
  Events().SaveGame.Raise();
  EXPECT_EQ(prefs().GetString("special_level_boss"), R"({"curSpecialCount":1,"level":20})");
  // The record counts when its level is the player's: 1 hit for level 20 comes back, 2 hits for
  // level 19 read as 0, and so does text that can't be parsed.
  for (const auto& [saved, hits] :
       {std::pair{R"({"curSpecialCount":1,"level":20})", 1},
        std::pair{R"({"curSpecialCount":2,"level":19})", 0}, std::pair{"not a record", 0}}) {
    // Set before Load, which reads the record while it sets up the performer.
    prefs().SetString("special_level_boss", saved);
    Load(test::ThreeIdioms());
    EXPECT_EQ(boss().curSpecialCount, hits) << saved;
  }
  // Written after the pass, the hits would meet the next level's beast.
  prefs().SetString("special_level_boss", "");
  // The performer still belongs to level 20 while the player is on 21, so the save must leave the
  // emptied record alone.
  player().level = kLevel + 1;
  Events().SaveGame.Raise();
  EXPECT_EQ(prefs().GetString("special_level_boss"), "");
}

}  // namespace
}  // namespace game
