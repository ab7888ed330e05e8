/*
 * Plays gold levels in the real game and follows the ingot count from the button through leaving,
 * restarting and finishing to the diamonds paid. An ingot sits on one idiom at a time; solving
 * that idiom sends it to the button, and the next ingot goes to another open idiom. The tests
 * solve the carrying idiom by hand where they need a known count and leave the rest of the board
 * to the solver. A last fixture opens the spring event instead, to see the button when no gold
 * level lies ahead.
 */
#include "data/player_data.h"
#include "engine/ui/image.h"
#include "framework/events/event_bus.h"
#include "home/start_from_home.h"
#include "modes/special/gold_level_performance.h"
#include "modes/special/special_flow.h"
#include "modes/special/special_items.h"
#include "playtest/solve.h"
#include "puzzle/board/cells/tile_actor.h"
#include "puzzle/level/toolbar.h"
#include "rewards/finish/finish_layer.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {
namespace {

// Gold levels run from level 16 on the game's own server, with no event.
constexpr int kLevel = 20;

class GoldLevelFlow : public test::SpecialFlow {
 protected:
  GoldLevelFlow() { StartGame(kLevel); }

  // A null performer fails the cast as well, so both a missing and a different performer end in
  // the exception and not in a bad read.
  static GoldLevelPerformance& gold() {
    auto* performer = dynamic_cast<GoldLevelPerformance*>(test::SpecialFlow::performer());
    if (!performer) throw std::runtime_error("not a gold level");
    return *performer;
  }
  static std::string ButtonCount() { return Find("labelCurGold").Require<TextEx>().text(); }
  // Solves the idiom that carries the ingot and lets it fly home.
  void CollectOne() {
    // Both checks are relative to this value, so the helper works at any point of the level, as
    // long as an idiom still carries an ingot.
    const int before = gold().curSpecialCount;
    ASSERT_NE(gold().currentSpecialGroup, nullptr);
    SolveIdiom(*gold().currentSpecialGroup);
    // Long enough for the flight, the count on the button and the next ingot's appearance.
    driver.Wait(1.8);
    ASSERT_EQ(gold().curSpecialCount, before + 1);
    EXPECT_EQ(ButtonCount(), std::to_string(before + 1)) << "the button counts it on landing";
  }
};

TEST_F(GoldLevelFlow, TheIngotsCollectedAreKeptAcrossHomeAndARestartAndPaidAtTheEnd) {
  ::test::StartFromHome(driver);
  WaitForBoard();
  ASSERT_EQ(performer()->mod, SpecialLevelMod::Diamond);
  EXPECT_EQ(ButtonCount(), "0");
  // The ingot waits on the current idiom's first cell of its own.
  TileActorGroup* idiom = gold().currentSpecialGroup;
  ASSERT_NE(idiom, nullptr);
  EXPECT_EQ(gold().curSpecialTile.get(), board().groupManager.GetFirstNotCrossTile(*idiom));
  ASSERT_TRUE(gold().curSpecialTile->specialItem());
  EXPECT_TRUE(dynamic_cast<Gold*>(gold().curSpecialTile->specialItem().get()));
  Snap("special_gold_level");

  driver.Tap("btnGold");
  ASSERT_TRUE(driver.WaitFor([] { return root().FindDescendant("GoldHelpPanel") != nullptr; }, 3));
  driver.Wait(1);
  EXPECT_TRUE(driver.Sees("元宝关卡"));
  Snap("special_gold_help");
  driver.Tap("知道了");
  driver.Wait(1);
  EXPECT_EQ(root().FindDescendant("GoldHelpPanel"), nullptr) << "it closes";

  SolveIdiom(*idiom);
  // Splits the flight in two: a picture while the ingot is in the air, then the landing.
  driver.Wait(0.6);
  Snap("special_gold_fly");
  driver.Wait(1.2);
  EXPECT_EQ(gold().curSpecialCount, 1);
  EXPECT_EQ(ButtonCount(), "1");
  EXPECT_NE(gold().currentSpecialGroup, idiom) << "the next ingot is on another idiom";
  // The one item shown is the next ingot; two would mean that the landed one was left behind.
  EXPECT_EQ(ItemsShown(), 1) << "the landed ingot is gone";
  CollectOne();

  ::test::HomeAndBack(driver);
  WaitForBoard();
  EXPECT_EQ(gold().curSpecialCount, 2) << "back from home";
  EXPECT_EQ(ButtonCount(), "2");

  // Starts the program anew on the same data folder. Level 0 leaves the saved player's level in
  // force: the finish below takes it from 20 to 21.
  StartGame(0);
  ::test::StartFromHome(driver);
  WaitForBoard();
  EXPECT_EQ(gold().curSpecialCount, 2) << "after a restart of the program";
  EXPECT_EQ(ButtonCount(), "2");
  EXPECT_EQ(ItemsShown(), 1) << "one ingot, on an open idiom";

  PlayerData& player = PlayerData::Instance();
  const int diamonds = player.diamond;
  playtest::Solve(driver);
  ASSERT_TRUE(driver.WaitFor([] { return root().FindDescendant("FinishLayer") != nullptr; }, 20));
  driver.Wait(1);
  // Read after the finish, because the solver does not follow the ingot: an idiom solved without
  // carrying it brings nothing. The total is therefore known only to be at least the 2 from
  // before.
  const int collected = gold().curSpecialCount;
  EXPECT_GE(collected, 2);
  EXPECT_TRUE(driver.Sees("收集：" + std::to_string(collected)))
      << "the level-complete screen shows the haul";
  EXPECT_EQ(player.diamond, diamonds + collected) << "and pays it";
  EXPECT_EQ(player.level, kLevel + 1);
}

// A restart gives back every ingot of the board, so it must not also keep the ones already collected.
TEST_F(GoldLevelFlow, ARestartAfterComingBackCountsAfreshAndTheFinishPaysOnePass) {
  ::test::StartFromHome(driver);
  WaitForBoard();
  CollectOne();
  ::test::HomeAndBack(driver);
  WaitForBoard();
  ASSERT_EQ(gold().curSpecialCount, 1) << "kept across home";

  int landings = 0;
  // Registered after the first ingot has landed, so that one is not in the number; from here on it
  // is an independent count to hold against the performer's.
  InGame::instance()->node().Require<EventBus>().RegisterEvent("on_gold_fly_complete", &root(),
                                                               [&landings] { ++landings; });
  // The restart takes two taps, the button and then the confirmation.
  driver.Tap("btnRestart");
  driver.Wait(1);
  driver.Tap("btnOk");
  driver.Wait(1);
  EXPECT_EQ(gold().curSpecialCount, 0) << "the restarted board hands out its ingots again";
  EXPECT_EQ(ButtonCount(), "0");
  ASSERT_NE(gold().currentSpecialGroup, nullptr);
  SolveIdiom(*gold().currentSpecialGroup);
  driver.Wait(1.8);
  EXPECT_EQ(gold().curSpecialCount, 1);

  // Leaving and coming back after the restart keeps only what was collected since.
  ::test::HomeAndBack(driver);
  WaitForBoard();
  EXPECT_EQ(gold().curSpecialCount, 1);

  PlayerData& player = PlayerData::Instance();
  const int diamonds = player.diamond;
  const int idioms = static_cast<int>(board().groupManager.tileGroups().size());
  playtest::Solve(driver);
  ASSERT_TRUE(driver.WaitFor([] { return root().FindDescendant("FinishLayer") != nullptr; }, 20));
  driver.Wait(1);
  // An idiom hands out its ingot at most once, so more landings than idioms would mean a double
  // count.
  ASSERT_LE(landings, idioms);
  // If the ingot from before the restart had been kept, the count would be one above the landings.
  EXPECT_EQ(gold().curSpecialCount, landings) << "one ingot for each landing since the restart";
  EXPECT_TRUE(driver.Sees("收集：" + std::to_string(landings)));
  EXPECT_EQ(player.diamond, diamonds + landings);
}

// While the spring event is open every level reads as the beast's, so no gold level lies ahead.
class NoGoldLevelAheadFlow : public test::SpecialFlow {
 protected:
  // Level 60 is well past the start of the gold levels, so it is the open event that takes them
  // away.
  NoGoldLevelAheadFlow() { StartGame(60, RunningEvent::Spring); }
};

TEST_F(NoGoldLevelAheadFlow, WithNoDistanceToShowTheGoldButtonShowsTheLevelsCount) {
  ::test::StartFromHome(driver);
  WaitForBoard();
  // These three checks fix the case: gold levels are open to the player, the distance to the next
  // one reads -1, and this level is none itself.
  ASSERT_TRUE(PlayerData::Instance().IsGoldOpen());
  ASSERT_EQ(PlayerData::Instance().GoldLevelCD(), -1);
  ASSERT_NE(performer()->mod, SpecialLevelMod::Diamond);
  EXPECT_TRUE(Find("btnGold").activeSelf());
  EXPECT_TRUE(Find("labelCurGold").activeSelf()) << "no distance: the level's own count";
  EXPECT_FALSE(Find("labelGoldCd").activeSelf());
  const Toolbar& toolbar = Find("toolbar").Require<Toolbar>();
  EXPECT_EQ(toolbar.imgGold->sprite, toolbar.spriteGoldCount);
  Snap("special_gold_none_ahead");
}

}  // namespace
}  // namespace game
