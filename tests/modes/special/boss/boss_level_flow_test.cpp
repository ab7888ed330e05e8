/*
 * Plays a boss level of the spring event in the running game, from the home screen to the result
 * window and on to the end of the level. Solving the idiom under the beast is a hit and solving
 * others brings its escape closer, so the fixture's helpers pick idioms by what else they would
 * finish. The hits and the beast's place are read from the current performer, the progress and
 * last result from PlayerData, and the analytics from the file they are written to. A test must
 * wait for the board and then for the beast before it uses the beast's idiom.
 */
#include <nlohmann/json.hpp>

#include <fstream>

#include "config/config_mgr.h"
#include "data/player_data.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "framework/assets/assets_manager.h"
#include "home/start_from_home.h"
#include "modes/special/boss/boss_bubble.h"
#include "modes/special/boss/boss_end_layer.h"
#include "modes/special/boss/boss_level_performance.h"
#include "modes/special/special_flow.h"
#include "playtest/solve.h"
#include "puzzle/board/cells/tile_actor.h"
#include "rewards/popup/item_receive_layer.h"

namespace game {
namespace {

// The spring event runs from level 50 on the game's own server, and the beast takes three hits there.
constexpr int kLevel = 60;
constexpr int kHp = 3;

class BossLevelFlow : public test::SpecialFlow {
 protected:
  BossLevelFlow() { StartGame(kLevel, RunningEvent::Spring); }

  // Looked up again on each call, because a replay puts a new performer in place of the old one; a
  // reference kept across the restart would dangle. The throw stops a test that landed on another
  // kind of level.
  static BossLevelPerformance& boss() {
    auto* performer = dynamic_cast<BossLevelPerformance*>(test::SpecialFlow::performer());
    if (!performer) throw std::runtime_error("not a boss level");
    return *performer;
  }
  // Null while no result window is up, so the tests use it both to ask whether the fight has ended
  // and to read the result.
  static BossEndLayer* EndLayer() {
    Node* window = root().FindDescendant("BossEndLayer");
    return window ? window->Get<BossEndLayer>() : nullptr;
  }
  // The beast has come on and sits on its idiom.
  void WaitForBeast() {
    // Both the tile and the item on it are waited for, since ExpectBeastOnItsIdiom goes on to use
    // the item.
    ASSERT_TRUE(
        driver.WaitFor([] { return boss().curSpecialTile && boss().curSpecialTile->specialItem(); }, 5))
        << "the beast comes on after its entrance";
    driver.Wait(0.3);
  }
  // The beast's idiom has to be unsolved, and its tile must be the one the group manager names for
  // that idiom. Counting the items shown catches a beast left behind on its former tile.
  void ExpectBeastOnItsIdiom() {
    TileActorGroup* idiom = boss().currentSpecialGroup;
    ASSERT_NE(idiom, nullptr);
    EXPECT_FALSE(idiom->IsRight());
    EXPECT_EQ(boss().curSpecialTile.get(), board().groupManager.GetFirstNotCrossTile(*idiom));
    EXPECT_TRUE(dynamic_cast<BossBubble*>(boss().curSpecialTile->specialItem().get()));
    EXPECT_EQ(ItemsShown(), 1) << "one beast";
  }
  // Solves the idiom the beast sits on: a hit.
  void Hit() {
    // The count is compared with its value before the solve, so the helper works for the first hit
    // as for the last. The idiom is read afresh each time because the beast moves on after a hit.
    const int before = boss().curSpecialCount;
    ASSERT_NE(boss().currentSpecialGroup, nullptr);
    SolveIdiom(*boss().currentSpecialGroup);
    driver.Wait(1.2);
    EXPECT_EQ(boss().curSpecialCount, before + 1);
  }
  // An open idiom away from the beast, which can be solved without finishing the beast's idiom; `alone`,
  // without finishing any other.
  static TileActorGroup* AwayFromBeast(bool alone = false) {
    const TileActorGroup* beast = boss().currentSpecialGroup;
    // Tells whether solving one idiom would complete another through shared cells: each cell of
    // the other must be right already or belong to the solved one. With three cells right and the
    // fourth shared, the answer is yes. An idiom already solved does not count as finished again.
    const auto finishes = [](const TileActorGroup& solved, const TileActorGroup& other) {
      return !other.IsRight() && std::ranges::all_of(other.GetTiles(), [&](const Ref<TileActor>& cell) {
        return cell->IsOk() || solved.Contains(cell.get());
      });
    };
    for (const auto& group : board().groupManager.tileGroups()) {
      // Passes over the beast's own idiom, solved ones, and those without an empty cell, which
      // offer nothing to fill in.
      if (group.get() == beast || group->IsRight() || group->EmptyCount() <= 0) continue;
      // Completing the beast's idiom by way of a crossing would count as a hit, so such candidates
      // are dropped whether or not `alone` is set.
      if (finishes(*group, *beast)) continue;
      const bool others = std::ranges::any_of(board().groupManager.tileGroups(), [&](const auto& other) {
        return other != group && finishes(*group, *other);
      });
      // The first idiom that qualifies is taken. Null means that none does, and the callers have
      // to check for it before solving.
      if (!alone || !others) return group.get();
    }
    return nullptr;
  }
  // Solves idioms away from the beast until it runs; answers how many it took.
  int LetItEscape() {
    int solved = 0;
    // The limit of 20 keeps a beast that does not run from looping for ever. The loop also ends
    // when no idiom qualifies, so the number returned does not prove an escape; the tests check
    // EndLayer() afterwards.
    while (!EndLayer() && solved < 20) {
      TileActorGroup* idiom = AwayFromBeast();
      if (!idiom) break;
      SolveIdiom(*idiom);
      driver.Wait(1.2);
      ++solved;
    }
    return solved;
  }
  // The fight's analytics so far: "year_end" with its outcome, "year_giveup", "year_replay".
  std::vector<std::string> YearEvents() const {
    // The whole file is read on each call, so the list holds the events of the game so far in the
    // order they were written, one JSON object to a line.
    std::ifstream in(dataFolder.path() / "analytics_events.jsonl");
    std::vector<std::string> events;
    for (std::string line; std::getline(in, line);) {
      const auto entry = nlohmann::json::parse(line);
      const std::string name = entry.value("event", "");
      // A search from the back that may match at position 0 alone, which makes it a test for the
      // prefix.
      if (name.rfind("year_", 0) != 0) continue;
      const auto& properties = entry["properties"];
      events.push_back(name == "year_end" ? fmt::format("year_end {} {}", properties.value("mod", 0),
                                                        properties.value("success", false))
                                          : name);
    }
    return events;
  }
  // Idioms completed through crossings are counted as solved too, so one solve can lower this
  // number by more than one.
  static int Unsolved() {
    return static_cast<int>(board().groupManager.tileGroups().size()) -
           board().groupManager.GetRightGroupCount();
  }
};

TEST_F(BossLevelFlow, ThreeHitsDriveTheBeastOffAndTheLastOfThePhaseBringsTheMascot) {
  PlayerData& player = PlayerData::Instance();
  // A reference into the live configuration, so the limits read later in the test are those in
  // force at that moment.
  const ConfTheSpring& spring = ConfigMgr::Instance().GetOnlineConf().theSpring;
  ::test::StartFromHome(driver);
  WaitForBoard();
  ASSERT_EQ(performer()->mod, SpecialLevelMod::Boss);
  ASSERT_EQ(BossLevelPerformance::BossHp(), kHp) << "the server tunes the beast to an ordinary board";
  // One drive short of the beast's phase, so that this win completes it.
  player.nianProgress = spring.nianMax - 1;
  Snap("boss_opening");
  WaitForBeast();
  ExpectBeastOnItsIdiom();
  Snap("boss_level");

  Hit();
  ExpectBeastOnItsIdiom();
  Snap("boss_level_moved");
  Hit();
  // After two of three hits the beast is still on a tile and no result has come, so the end hangs
  // on the last hit.
  EXPECT_NE(boss().curSpecialTile.get(), nullptr);
  EXPECT_EQ(EndLayer(), nullptr) << "no result before the last hit";
  Hit();

  ASSERT_TRUE(driver.WaitFor([] { return EndLayer() != nullptr; }, 3));
  driver.Wait(3);
  // isEndShowing is what holds the level: it stays set through the result window and the prize
  // after it, and the test waits for it to clear before playing on.
  EXPECT_TRUE(boss().isEndShowing);
  EXPECT_FALSE(board().groupManager.isOtherSystemFinished()) << "the level waits for the window";
  EXPECT_EQ(ItemsShown(), 0) << "the beast has gone";
  EXPECT_TRUE(EndLayer()->data().isWin);
  EXPECT_TRUE(EndLayer()->data().needShowAward);
  EXPECT_EQ(EndLayer()->data().state, static_cast<int>(SpringState::StateOne));
  EXPECT_TRUE(driver.Sees("驱赶进度"));
  EXPECT_TRUE(driver.Sees(std::to_string(spring.nianMax) + " / " + std::to_string(spring.nianMax)));
  EXPECT_EQ(player.nianProgress, spring.nianMax) << "the server took the drive";
  EXPECT_EQ(player.lastHasResultBossLevel, kLevel);
  EXPECT_FALSE(driver.Sees("看视频重来")) << "a win offers no replay";
  Snap("boss_win");

  // Leaving the result of a win that completes a phase opens the prize and does not yet release
  // the level; the tap on btnNormal does that.
  driver.Tap("继 续");
  ASSERT_TRUE(driver.WaitFor([] { return ItemReceiveLayer::instance() != nullptr; }, 3))
      << "the phase's prize";
  driver.Wait(1);
  ASSERT_NE(ItemReceiveLayer::instance()->currentReward(), nullptr);
  EXPECT_EQ(ItemReceiveLayer::instance()->currentReward()->node.extra, "Adorn_6");
  EXPECT_TRUE(driver.Sees("新春限定装扮"));
  Snap("boss_win_prize");
  EXPECT_TRUE(boss().isEndShowing) << "the level goes on once the prize is taken";
  driver.Tap("btnNormal");
  ASSERT_TRUE(driver.WaitFor([] { return !boss().isEndShowing; }, 5));
  // Leaving the result by its button is logged as year_giveup after a win just as after an escape.
  EXPECT_EQ(YearEvents(), (std::vector<std::string>{"year_end 4 true", "year_giveup"}));
  EXPECT_EQ(EndLayer(), nullptr);
  // Answers an empty list while the player has no dress data, so it can be polled until the prize
  // arrives. Counting exactly one 6 also catches a prize given twice.
  const auto mascots = [&player] {
    return player.dress ? player.dress->purchase["Adorn"] : std::vector<int>{};
  };
  EXPECT_TRUE(driver.WaitFor([&] { return std::ranges::count(mascots(), 6) == 1; }, 5))
      << "the server gave it";

  // Solves the rest of the board. The hit count must stay at 3 meanwhile, though more idioms are
  // completed.
  playtest::Solve(driver);
  ASSERT_TRUE(driver.WaitFor([] { return root().FindDescendant("FinishLayer") != nullptr; }, 20));
  EXPECT_EQ(player.level, kLevel + 1);
  EXPECT_EQ(boss().curSpecialCount, kHp) << "later idioms hit nothing";
}

TEST_F(BossLevelFlow, AWinInTheFireworksPhaseAddsItsStepAndTheLastOneBringsTheSky) {
  PlayerData& player = PlayerData::Instance();
  const ConfTheSpring& spring = ConfigMgr::Instance().GetOnlineConf().theSpring;
  ::test::StartFromHome(driver);
  WaitForBoard();
  // With a step of 1, adding the step could not be told from adding a single point, so the test
  // insists on a larger one.
  ASSERT_GT(spring.fireworkStep, 1);
  // The phase follows from the player's progress: a full first bar makes it StateTwo. The second
  // bar is put one step short of its end, so this win fills it and the state becomes End.
  player.nianProgress = spring.nianMax;
  player.fireProgress = spring.fireworksMax - spring.fireworkStep;
  ASSERT_EQ(spring.state(), SpringState::StateTwo);
  WaitForBeast();
  for (int hit = 0; hit < kHp; ++hit) Hit();

  ASSERT_TRUE(driver.WaitFor([] { return EndLayer() != nullptr; }, 3));
  driver.Wait(3);
  EXPECT_EQ(EndLayer()->data().state, static_cast<int>(SpringState::StateTwo));
  EXPECT_TRUE(EndLayer()->data().needShowAward);
  EXPECT_EQ(player.fireProgress, spring.fireworksMax) << "one win adds the whole step";
  // The first bar was already full and must not go past its limit through a win in the second
  // phase.
  EXPECT_EQ(player.nianProgress, spring.nianMax);
  EXPECT_EQ(spring.state(), SpringState::End);
  EXPECT_TRUE(driver.Sees("收集进度"));
  EXPECT_FALSE(driver.Sees("驱赶进度"));
  const std::string full = std::to_string(spring.fireworksMax);
  EXPECT_TRUE(driver.Sees(full + " / " + full));
  EXPECT_EQ(root().FindDescendant("BossEndLayer")->FindDescendant("imgIcon")->Require<Image>().sprite,
            AssetsManager::Load<Sprite>("Assets/Res/Textures/ui/icon_firework.png"));
  Snap("boss_win_fireworks");

  driver.Tap("继 续");
  ASSERT_TRUE(driver.WaitFor([] { return ItemReceiveLayer::instance() != nullptr; }, 3));
  driver.Wait(1);
  ASSERT_NE(ItemReceiveLayer::instance()->currentReward(), nullptr);
  EXPECT_EQ(ItemReceiveLayer::instance()->currentReward()->node.extra, "Sky_6");
  Snap("boss_win_sky");
  driver.Tap("btnNormal");
  EXPECT_TRUE(driver.WaitFor([] { return !boss().isEndShowing; }, 5));
}

TEST_F(BossLevelFlow, TheBeastEscapesOnceTheIdiomsLeftCannotBringTheHitsAndTheLevelThenEnds) {
  ::test::StartFromHome(driver);
  WaitForBoard();
  WaitForBeast();
  // Kept because the test returns to this idiom after the escape, both to show that the beast did
  // not move and to solve it when the beast is gone.
  const TileActorGroup* beastIdiom = boss().currentSpecialGroup;
  const int idioms = static_cast<int>(board().groupManager.tileGroups().size());
  // With four idioms, one solved elsewhere still leaves three for three hits, and only the next
  // one makes the win impossible.
  ASSERT_GE(idioms, kHp + 1) << "a board with room for a miss";

  const int solved = LetItEscape();
  ASSERT_NE(EndLayer(), nullptr) << "the beast ran";
  // Not an exact 2, because the solve that decides the escape may complete a crossing idiom as
  // well and leave fewer.
  EXPECT_LE(Unsolved(), kHp - 1) << "once the hits still needed outnumber the idioms left";
  EXPECT_GE(solved, 1);
  EXPECT_EQ(boss().curSpecialCount, 0);
  EXPECT_EQ(boss().currentSpecialGroup, beastIdiom) << "it never left its idiom";
  driver.Wait(3);
  EXPECT_FALSE(EndLayer()->data().isWin);
  EXPECT_EQ(PlayerData::Instance().lastHasResultBossLevel, kLevel);
  EXPECT_EQ(PlayerData::Instance().nianProgress, 0);
  EXPECT_TRUE(driver.Sees("看视频重来"));
  EXPECT_TRUE(driver.Sees("次即可成功"));
  EXPECT_EQ(ItemsShown(), 0) << "the beast has gone";
  Snap("boss_escape");

  driver.Tap("继 续");
  ASSERT_TRUE(driver.WaitFor([] { return !boss().isEndShowing; }, 2));
  EXPECT_EQ(ItemReceiveLayer::instance(), nullptr) << "no prize for an escape";
  // The level goes on after an escape, and the idiom that would have been a hit is now an ordinary
  // one: the count stays at 0.
  SolveIdiom(*beastIdiom);
  driver.Wait(1.2);
  EXPECT_EQ(boss().curSpecialCount, 0) << "the beast is gone for good";
  EXPECT_EQ(YearEvents(), (std::vector<std::string>{"year_end 4 false", "year_giveup"}));
  playtest::Solve(driver);
  ASSERT_TRUE(driver.WaitFor([] { return root().FindDescendant("FinishLayer") != nullptr; }, 20));
  EXPECT_EQ(PlayerData::Instance().level, kLevel + 1);
}

TEST_F(BossLevelFlow, AnEscapeDecidedWhileTheSavedBoardIsRestoredShowsOverTheLevelAsItOpens) {
  ::test::StartFromHome(driver);
  WaitForBoard();
  WaitForBeast();
  // Idioms are taken that finish no other, so the number left falls by one at a time and cannot
  // jump from four to two, which would let the beast run too early.
  while (Unsolved() > kHp && AwayFromBeast(true)) {
    SolveIdiom(*AwayFromBeast(true));
    driver.Wait(1.2);
  }
  ASSERT_EQ(EndLayer(), nullptr);
  ASSERT_EQ(Unsolved(), kHp) << "three idioms left for three hits";
  // The player leaves, which keeps the board; the game is stopped, and when it comes back the server has made
  // the beast tougher.
  ::test::HomeAndBack(driver);
  WaitForBoard();
  StartGame(0, RunningEvent::Spring);
  ASSERT_TRUE(driver.WaitFor(::test::HomeIsUp, 30));
  ::test::CloseBoard(driver);
  // Four hits are now needed with three idioms left, so the fight is lost before the player makes
  // a move.
  ConfigMgr::Instance().GetOnlineConf().theSpring.bossHp = kHp + 1;
  driver.Tap("开 始");
  WaitForBoard();
  // Checked with no further wait: the result has to be up by the time the board is.
  ASSERT_NE(EndLayer(), nullptr) << "decided as the board came back";
  driver.Wait(3);
  EXPECT_FALSE(EndLayer()->data().isWin);
  EXPECT_EQ(ItemsShown(), 0) << "no beast comes on after its result";
  Snap("boss_escape_on_resume");
  driver.Tap("继 续");
  ASSERT_TRUE(driver.WaitFor([] { return EndLayer() == nullptr && !boss().isEndShowing; }, 2))
      << "the window is on top of the level and takes the tap";
}

TEST_F(BossLevelFlow, AReplayForAVideoRestartsTheLevelWithAFreshBeastAndCanBeWon) {
  ::test::StartFromHome(driver);
  WaitForBoard();
  WaitForBeast();
  LetItEscape();
  ASSERT_NE(EndLayer(), nullptr);
  driver.Wait(3);
  // A handle on the performer that tests false once the object is gone. It shows first that an
  // unfinished video keeps the same performer, and later that the replay has replaced it.
  const Ref<BossLevelPerformance> escaped = &boss();

  // A video closed early grants nothing; the window stays and takes taps again.
  driver.Tap("看视频重来");
  ASSERT_TRUE(driver.WaitFor([] { return root().FindDescendant("AdCard") != nullptr; }, 5));
  driver.Wait(0.5);
  driver.Tap("提前关闭");
  // Time for a restart to show if the early close had wrongly set one off; window, performer and
  // recorded level must then be as before.
  driver.Wait(1.5);
  ASSERT_NE(EndLayer(), nullptr);
  EXPECT_EQ(&boss(), escaped.get());
  EXPECT_EQ(PlayerData::Instance().lastHasResultBossLevel, kLevel);

  driver.Tap("看视频重来");
  ASSERT_TRUE(driver.WaitFor([] { return root().FindDescendant("AdCard") != nullptr; }, 5));
  ASSERT_TRUE(driver.WaitFor([] { return EndLayer() == nullptr; }, 10))
      << "the video ends and the level restarts";
  EXPECT_FALSE(escaped) << "the escaped performer is gone, its callbacks with it";
  // The recorded level goes back from 60 to 59, so that level 60 no longer counts as having its
  // result and the fight can be held again.
  EXPECT_EQ(PlayerData::Instance().lastHasResultBossLevel, kLevel - 1);
  EXPECT_EQ(board().groupManager.GetRightGroupCount(), 0) << "the board starts over";
  EXPECT_EQ(boss().curSpecialCount, 0);
  EXPECT_FALSE(boss().isEndShowing);
  WaitForBeast();
  ExpectBeastOnItsIdiom();
  Snap("boss_replay");

  for (int hit = 0; hit < kHp; ++hit) Hit();
  // The full three hits are needed once more, as the hit count started again at 0 with the new
  // performer.
  ASSERT_TRUE(driver.WaitFor([] { return EndLayer() != nullptr; }, 3));
  driver.Wait(2.5);
  EXPECT_TRUE(EndLayer()->data().isWin);
  EXPECT_FALSE(EndLayer()->data().needShowAward) << "one drive of ten completes no phase";
  driver.Tap("继 续");
  ASSERT_TRUE(driver.WaitFor([] { return !boss().isEndShowing; }, 2));
  EXPECT_EQ(ItemReceiveLayer::instance(), nullptr);
  EXPECT_EQ(PlayerData::Instance().nianProgress, 1);
  // year_replay stands twice because it is logged for each tap on the replay button, also for the
  // video that was closed early.
  EXPECT_EQ(YearEvents(), (std::vector<std::string>{"year_end 4 false", "year_replay", "year_replay",
                                                    "year_end 4 true", "year_giveup"}));
}

}  // namespace
}  // namespace game
