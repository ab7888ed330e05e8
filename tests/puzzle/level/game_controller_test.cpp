/*
 * Runs a whole level screen and checks how its controller saves, pauses, resumes and finishes a
 * level. Saves are stored in the preferences under a key made from the mode and the record's id; a
 * pause writes one and a finish removes it. The finish then waits for the cash bag to close before
 * it hands over to the level-complete screen, which one test replaces through the shared
 * LevelLinks. The last fixture records the order of bus and game events, to tell a resumed level
 * from a new one.
 */
#include "puzzle/level/game_controller.h"

#include "puzzle/board/cells/tile_actor.h"
#include "puzzle/board/tiles_manager.h"
#include "puzzle/level/in_game.h"
#include "puzzle/level/level_links.h"
#include "puzzle/level/level_screen_fixture.h"

namespace game {
namespace {

// A task with nothing to wait for, so the replaced level-complete screen counts as over at once.
Task<> Done() { co_return; }

using GameControllerTest = test::LevelScreenTest;
using test::kLevel;

TEST_F(GameControllerTest, TheSaveKeyFollowsTheModeAndTheRecord) {
  GameController& plain = controller();
  ConfFirst record;
  record.id = 57;
  struct Case {
    GameDefines::GameMode mode;
    const char* key;
  };
  const GameDefines::GameMode kept = plain.mode;
  for (const Case& c :
       {Case{GameDefines::GameMode::Normal, "57"}, Case{GameDefines::GameMode::Challenge, "challenge_57"},
        Case{GameDefines::GameMode::Create, ""}}) {
    plain.mode = c.mode;
    EXPECT_EQ(plain.GetSaveID(&record), c.key);
  }
  EXPECT_EQ(plain.GetSaveID(nullptr), "");
  // The controller belongs to the running screen, so it gets its own mode back before the fixture
  // is taken down.
  plain.mode = kept;
}

TEST_F(GameControllerTest, APauseSavesTheBoardUnderItsRecordAndHomeComesBackToTheSameOne) {
  int saves = 0;
  Events().SaveGame.Add(&root(), [&saves] { ++saves; });
  Engine::Instance().SetPaused(true);
  Engine::Instance().SetPaused(false);
  // Read after both calls: pausing saves once and resuming adds nothing.
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(SavedBoard(), controller().tilesManager->GetSaveString());

  const auto record = controller().config();
  const int64_t started = controller().startTime();
  // Lets time pass, so that a start time taken anew on the way back would differ from the one kept
  // above.
  driver.Wait(3);
  ::test::HomeAndBack(driver);
  WaitForScreen();
  EXPECT_EQ(controller().config(), record) << "the level under way, not a new one";
  EXPECT_EQ(controller().startTime(), started) << "the time away counts";
  EXPECT_EQ(starts, 0);
  EXPECT_EQ(showings, 2);
  EXPECT_EQ(quits, 1);
}

TEST_F(GameControllerTest, TheFinishRoadPassesOnceWaitsForTheCashBagAndOpensTheCompleteScreen) {
  bool bagOpen = true;
  std::vector<int> finished;
  LevelLinks& links = LevelLinks::Instance();
  links.isRedBagShowing = [&bagOpen] { return bagOpen; };
  links.showFinish = [&finished](int level, const std::shared_ptr<const ConfFirst>&, bool isTop,
                                 SpecialLevelMod, int) {
    EXPECT_TRUE(isTop);
    finished.push_back(level);
    return Done();
  };
  player().finishScore = 95;
  const std::string saveKey = std::to_string(controller().config()->id);
  // Writes a save first; otherwise its absence after the finish would prove nothing.
  controller().SaveGame();

  bus().FireEvent("game_finish");
  // The repeated event must not pass the level twice: the player's level rises by one, and one
  // pass_round is tracked.
  bus().FireEvent("game_finish");
  driver.Wait(1);
  EXPECT_EQ(player().level, kLevel + 1) << "passed once";
  EXPECT_FALSE(Engine::Instance().preferences().HasKey(saveKey)) << "the finished board's save is gone";
  EXPECT_TRUE(finished.empty()) << "the level-complete screen waits while the cash bag is open";
  Engine::Instance().SetPaused(true);
  Engine::Instance().SetPaused(false);
  EXPECT_FALSE(Engine::Instance().preferences().HasKey(saveKey)) << "a pause on the way out saves no board";
  const std::vector<Json> passes = Tracked("pass_round");
  ASSERT_EQ(passes.size(), 1u);
  EXPECT_EQ(passes[0]["lvl"], kLevel);
  // A finish score of 95 is tracked as 9, neither the full score nor one rounded up to 10.
  EXPECT_EQ(passes[0]["score"], 9);
  for (const char* key : {"duration", "combo", "specialCount", "mod", "useTipCnt"})
    EXPECT_TRUE(passes[0].contains(key) && passes[0][key].is_number_integer()) << key;

  bagOpen = false;
  driver.Wait(0.1);
  // The screen is given the level just finished, although the player's own level has already moved
  // on by one.
  EXPECT_EQ(finished, std::vector<int>{kLevel});
  EXPECT_EQ(controller().state(), GameController::GameState::End);
  EXPECT_FALSE(InGame::instance()->node().activeSelf()) << "the screen hid itself";
  EXPECT_EQ(quits, 1);
  // The links outlive this test and the functions above hold references to its local variables, so
  // they are cleared before those go.
  links = {};
}

// What a level's start tells the screen's bus and the game, in the order it tells them.
class StartOrderTest : public GameControllerTest {
 protected:
  StartOrderTest() {
    // The name is captured by value, because the loop variable is gone by the time an event
    // arrives.
    for (const char* name : {"tip_update", "show_level_1", "start_level"})
      bus().RegisterEvent(name, &root(), [this, name] { heard.emplace_back(name); });
    Events().OnStartLoadLevel.Add(&root(), [this] { heard.emplace_back("OnStartLoadLevel"); });
    Events().OnLevelLoaded.Add(&root(), [this] { heard.emplace_back("OnLevelLoaded"); });
    Events().OnShowLevel.Add(&root(), [this] { heard.emplace_back("OnShowLevel"); });
    Events().OnLevelStart.Add(&root(), [this] { heard.emplace_back("OnLevelStart"); });
    Events().OnInGameShowing.Add(&root(), [this] { heard.emplace_back("OnInGameShowing"); });
    Events().OnInGameShowed.Add(&root(), [this] { heard.emplace_back("OnInGameShowed"); });
  }
  std::vector<std::string> heard;
};

TEST_F(StartOrderTest, AResumedLevelOnlyRefreshesAndANewOneLoadsBeforeItStarts) {
  driver.Wait(3);
  ::test::HomeAndBack(driver);
  WaitForScreen();
  driver.Wait(1);
  // Coming back sends no load or start event, so listeners that set up a new level are not run
  // again for the one under way.
  EXPECT_EQ(heard, (std::vector<std::string>{"tip_update", "show_level_1", "OnShowLevel", "OnInGameShowing",
                                             "OnInGameShowed"}));

  heard.clear();
  const auto finished = controller().config();
  bus().FireEvent("game_finish");
  ASSERT_TRUE(driver.WaitFor([] { return root().FindDescendant("FinishLayer") != nullptr; }, 10));
  driver.Wait(1.5);
  driver.Tap("下一关");
  // The old record is kept for this comparison: a different one shows that the next level has been
  // taken up.
  ASSERT_TRUE(driver.WaitFor([&] { return controller().config() != finished; }, 30));
  WaitForScreen();
  driver.Wait(1);
  // A new level sends neither tip_update nor show_level_1, which belong to the resumed one, and it
  // is loaded before start_level goes out.
  EXPECT_EQ(heard, (std::vector<std::string>{"OnStartLoadLevel", "OnLevelLoaded", "start_level",
                                             "OnLevelStart", "OnInGameShowing", "OnInGameShowed"}));
}

}  // namespace
}  // namespace game
