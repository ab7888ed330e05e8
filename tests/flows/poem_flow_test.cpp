/*
 * Plays the poem duel through the running game, from the mode menu to the reward popups, the lost
 * run, the used-up day and the locked page. The fixture launches an app in its constructor, and
 * its helpers pair a tap with a wait on what the screen then shows, so a test moves on by state
 * rather than by fixed delays. Play counts are read from PoemAutoGenerator and PoemLayer before
 * and after a step and compared as differences, which keeps the tests free of the configured
 * numbers. Input being enabled is part of nearly every wait, because a tap made during a
 * transition would not count.
 */
#include <optional>
#include <set>
#include <string>

#include "app/app.h"
#include "data/player_data.h"
#include "engine/input/input.h"
#include "home/start_from_home.h"
#include "modes/poem/flow/poem_group_game.h"
#include "modes/poem/model/poem_level_data.h"
#include "modes/poem/opponent/poem_group_role.h"
#include "modes/poem/opponent/poem_role.h"
#include "modes/poem/panel/poem_layer.h"
#include "modes/poem/state/poem_data.h"
#include "modes/poem/views/level_lookup.h"
#include "playtest/poem_solve.h"
#include "support/engine_test.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {
namespace {

using engine::Input;

// The real game on its own server, at a level where the poem duel is open, played by taps from the home
// screen's mode menu.
class PoemFlow : public ::test::PlayTest {
 protected:
  PoemFlow() { Launch(kOpenLevel); }

  // High enough for the mode to be open; the locked page is reached by launching again at 50.
  static constexpr int kOpenLevel = 61;

  void Launch(int level) {
    // The running game is torn down before its successor is set up on the same data folder, clock
    // and storage.
    app.reset();
    app.emplace(
        AppSetup{{.dataFolder = dataFolder.path()}, clock, storage, /*seed=*/1, /*headless=*/true, level});
    // The home screen alone is not enough: uid stays 0 until the login is through, and the play
    // counts the tests compare come from the server.
    EXPECT_TRUE(driver.WaitFor([] { return ::test::HomeIsUp() && PlayerData::Instance().uid != 0; }, 30));
    ::test::CloseBoard(driver);
  }

  static bool Up(const std::string& name) {
    // A node that is missing and one that is inactive both answer false, so !Up(name) holds
    // whether a window was destroyed or just hidden.
    const engine::Node* node = root().FindDescendant(name);
    return node && node->activeInHierarchy();
  }
  static PoemLayer& Panel() { return Find("PoemLayer").Require<PoemLayer>(); }
  static PoemGroupRole& Duel() { return Find("groupRole").Require<PoemGroupRole>(); }
  static int GameLeft() { return PoemAutoGenerator::Instance().GameLeft; }
  // True once a level can really be played: the game exists and is active, its performance is over
  // and touches are let through. The null check comes first because there may be no game at all.
  static bool Playable() {
    PoemGroupGame* game = PoemGroupGame::instance();
    return game && game->node().activeInHierarchy() && !game->isPerforming() && Input::Instance().enabled;
  }
  // The home page, once the opponent has come aboard and the start card has opened.
  static bool HomePageUp() {
    // The exact comparison with 1 keeps a card that is still growing from passing as open.
    return Up("btnStart") && Find("groupStart").scale.x == 1 && Input::Instance().enabled;
  }

  // The window comes back to the menu that opened it.
  static bool BackInMenu() { return !Up("PoemLayer") && Up("MenuPanel") && Input::Instance().enabled; }

  // A failed ASSERT in this and the other void helpers returns from the helper alone; the test
  // that called it carries on with its next line.
  void OpenPoem() {
    // After a window was closed the menu is still up, so a second OpenPoem in the same test skips
    // this tap.
    if (!Up("MenuPanel")) driver.Tap("玩法");
    ASSERT_TRUE(driver.WaitFor([] { return Up("MenuPanel") && Input::Instance().enabled; }, 5));
    driver.Tap("poem");
    ASSERT_TRUE(driver.WaitFor([] { return Up("PoemLayer") && Input::Instance().enabled; }, 5));
    driver.Wait(0.5);
    // The preview does not come up at every opening, so it is dismissed only if it is there.
    if (Up("PreviewReward")) {
      Snap("poem_preview");
      driver.Tap("知道了");
      driver.Wait(1);
    }
  }

  void StartRun() {
    ASSERT_TRUE(driver.WaitFor(HomePageUp, 10));
    driver.Tap("开始对决");
    ASSERT_TRUE(driver.WaitFor(Playable, 15));
  }

  // The opponent has recited: her bubbles rose while the given lines faded in.
  bool OpponentRecites() {
    // The bubbles are children of the answer box, so the first child is the sign that the recital
    // has begun.
    return driver.WaitFor([] { return Find("roleNPC").FindDescendant("groupAnswerBox")->childCount() > 0; },
                          5);
  }

  // The reward popups after a won run, taken one by one.
  void TakeRewards() {
    ASSERT_TRUE(driver.WaitFor([] { return Up("ItemReceiveLayer") && Input::Instance().enabled; }, 20));
    driver.Wait(1);
    Snap("poem_rewards");
    // The number of popups is left open: each round takes the one on top, and the pause gives the
    // next time to appear before the condition is read again.
    while (Up("ItemReceiveLayer")) {
      driver.Tap("btnNormal");
      driver.Wait(1.5);
    }
  }

  // Leaves a run under way by its return button and the confirmation.
  void QuitRun() {
    // Waiting for Playable first lets QuitRun directly follow a start or a continued run.
    ASSERT_TRUE(driver.WaitFor(Playable, 15));
    driver.Tap("btnReturn");
    ASSERT_TRUE(driver.WaitFor([] { return Up("CloseConfirmLayer") && Input::Instance().enabled; }, 5));
    driver.Tap("退 出");
    ASSERT_TRUE(driver.WaitFor([] { return !Up("groupGame") && Input::Instance().enabled; }, 10));
  }
  // The home page, or the notice that stands in for it.
  static bool PageUp() { return (HomePageUp() || Up("groupClose")) && Input::Instance().enabled; }

  std::optional<App> app;
};

TEST_F(PoemFlow, ARunIsWonLevelByLevelWithEachOpponentRecitingAndFallingIntoTheWater) {
  OpenPoem();
  ASSERT_TRUE(driver.WaitFor(HomePageUp, 10));
  Snap("poem_home");
  // Taken before the start, as the base for both later checks: with 3 plays, 2 are left once the
  // run starts and still 2 after it is won.
  const int plays = GameLeft();
  ASSERT_GT(plays, 0);
  EXPECT_TRUE(driver.Sees(poem::LeftTimesText(plays)));
  EXPECT_TRUE(Duel().opponent().hasCharacter()) << "an opponent greets the player";

  StartRun();
  EXPECT_EQ(GameLeft(), plays - 1) << "the server's count after the start";
  // The bank is read after the start and gives the number of levels to win, one opponent for each.
  const int levels = static_cast<int>(PoemAutoGenerator::Instance().bank.size());
  ASSERT_GT(levels, 0);
  std::set<int> opponents;
  for (int level = 0; level < levels; ++level) {
    ASSERT_TRUE(driver.WaitFor(Playable, 15)) << "level " << level;
    EXPECT_TRUE(OpponentRecites()) << "level " << level;
    if (level == 0) {
      driver.Wait(1);
      Snap("poem_game");
    }
    ASSERT_TRUE(playtest::SolvePoem(driver));
    // The splash is waited for before the character is checked, so the next round cannot mistake
    // the beaten opponent for the new one.
    ASSERT_TRUE(driver.WaitFor([] { return Up("drop"); }, 8)) << "the opponent splashes into the water";
    if (level == 0) {
      driver.Wait(0.3);
      Snap("poem_fall");
    }
    EXPECT_TRUE(driver.WaitFor([] { return !Duel().opponent().hasCharacter(); }, 3)) << "level " << level;
  }
  TakeRewards();
  ASSERT_TRUE(driver.WaitFor(HomePageUp, 15)) << "the home page comes back after the rewards";
  EXPECT_TRUE(driver.Sees(poem::LeftTimesText(plays - 1)));
}

TEST_F(PoemFlow, ARunIsLostOnTimeContinuedOnceForAVideoAndGivenUp) {
  OpenPoem();
  StartRun();
  // Read after StartRun, so the cost of the start is already off; the last check then shows that
  // neither the continuation nor giving up takes another play.
  const int plays = GameLeft();
  // Nobody plays, so the level's time runs out by itself; the long limit leaves room for that.
  ASSERT_TRUE(driver.WaitFor([] { return Up("FailConfirmLayer") && Input::Instance().enabled; }, 120));
  driver.Wait(0.5);
  Snap("poem_timeout");
  EXPECT_FALSE(Duel().player().hasCharacter()) << "the player fell into the water";
  EXPECT_TRUE(Duel().opponent().hasCharacter()) << "the opponent stays aboard";
  const PoemLevelData* level = LiveLevel();
  ASSERT_NE(level, nullptr);
  const std::string& shown = Find("labelContent").Require<TextEx>().text();
  // Rebuilds the poem from the board, where x is the line and y the place in it. The inner loop
  // joins tiles until SlotAt finds no slot, and the window's text must contain each line so built.
  for (int x = 0; x < static_cast<int>(level->poem.size()); ++x) {
    std::string line;
    for (int y = 0; SlotAt({x, y}); ++y) line += SlotAt({x, y})->tile;
    EXPECT_NE(shown.find(line), std::string::npos) << line;
  }

  driver.Tap("继续挑战");
  EXPECT_TRUE(driver.WaitFor([this] { return driver.Sees("演示广告"); }, 5));
  // All three must hold: the video's card gone, the failure window gone and the level running
  // again.
  ASSERT_TRUE(driver.WaitFor([] { return !Up("AdCard") && !Up("FailConfirmLayer") && Playable(); }, 30));
  EXPECT_TRUE(Duel().player().hasCharacter()) << "the hero is back aboard";
  driver.Wait(1);
  Snap("poem_continued");

  ASSERT_TRUE(driver.WaitFor([] { return Up("FailConfirmLayer") && Input::Instance().enabled; }, 120));
  driver.Tap("放 弃");
  ASSERT_TRUE(driver.WaitFor(HomePageUp, 10));
  EXPECT_EQ(GameLeft(), plays) << "giving up costs nothing more";
}

TEST_F(PoemFlow, TheDaysPlaysThenThoseForAVideoThenTheRestNoticeAndTheLockBelowItsLevel) {
  OpenPoem();
  const int plays = GameLeft();
  ASSERT_GT(plays, 0);
  // Quits every play of the day to use it up. The first round also opens the confirmation and
  // declines it, to show that the run goes on.
  for (int play = 0; play < plays; ++play) {
    StartRun();
    if (play == 0) {
      driver.Tap("btnReturn");
      ASSERT_TRUE(driver.WaitFor([] { return Up("CloseConfirmLayer") && Input::Instance().enabled; }, 5));
      Snap("poem_quit_confirm");
      driver.Tap("继 续");
      ASSERT_TRUE(driver.WaitFor([] { return !Up("CloseConfirmLayer") && Playable(); }, 5)) << "plays on";
    }
    QuitRun();
    // PageUp accepts the notice as well as the home page, since the last play no longer has to end
    // on a page with a start button.
    ASSERT_TRUE(driver.WaitFor(PageUp, 10));
  }
  EXPECT_EQ(GameLeft(), 0);
  EXPECT_EQ(Panel().shown(), poem::PoemLayerState::HomeOnlyAd);
  EXPECT_TRUE(Up("btnAgain"));
  driver.Wait(1);
  Snap("poem_video_only");

  const int forVideo = PoemLayer::GetLeftAdTime();
  ASSERT_GT(forVideo, 0);
  for (int play = 0; play < forVideo; ++play) {
    driver.Tap("btnAgain");
    EXPECT_TRUE(driver.WaitFor([this] { return driver.Sees("演示广告"); }, 5));
    ASSERT_TRUE(driver.WaitFor([] { return !Up("AdCard") && Playable(); }, 30))
        << "a bought play starts at once";
    // With 3 video plays, this expects 2, 1 and then 0 as play runs from 0 to 2.
    EXPECT_EQ(PoemLayer::GetLeftAdTime(), forVideo - play - 1);
    QuitRun();
    ASSERT_TRUE(driver.WaitFor(PageUp, 10));
  }
  EXPECT_EQ(Panel().shown(), poem::PoemLayerState::End);
  EXPECT_FALSE(Up("btnAgain"));
  EXPECT_TRUE(driver.Sees("明天再来吧"));
  Snap("poem_end");
  driver.Tap("btnHome");
  ASSERT_TRUE(driver.WaitFor(BackInMenu, 5));

  // Below its level the menu keeps the mode shut; the announcement board's jump opens it all the same.
  Launch(50);
  // Opened directly because the menu offers no way in at this level.
  PoemLayer::Show();
  ASSERT_TRUE(driver.WaitFor([] { return Up("PoemLayer") && PageUp(); }, 10));
  EXPECT_EQ(Panel().shown(), poem::PoemLayerState::Locked);
  EXPECT_TRUE(driver.Sees("完成第"));
  Snap("poem_locked");
}

// The window is closed, or a run left, while something is still on its way: an entrance, a start, a bought
// play.
TEST_F(PoemFlow, LeavingAtAnyMomentLeavesNothingBehind) {
  OpenPoem();
  driver.Tap("btnHome");  // while the opponent is still coming aboard
  ASSERT_TRUE(driver.WaitFor(BackInMenu, 5));

  OpenPoem();
  ASSERT_TRUE(driver.WaitFor(HomePageUp, 10));
  const int plays = GameLeft();
  // The handlers are called back to back, with no driver step in between, so the second arrives
  // before the first can have been answered.
  Panel().OnBtnStartClick();
  Panel().OnBtnStartClick();  // a second tap while the server is asked
  ASSERT_TRUE(driver.WaitFor(Playable, 15));
  EXPECT_EQ(GameLeft(), plays - 1) << "one start, one play";
  QuitRun();
  ASSERT_TRUE(driver.WaitFor(HomePageUp, 10));

  Panel().OnBtnStartClick();
  Panel().OnBtnHomeClick();  // while the start is on its way
  ASSERT_TRUE(driver.WaitFor(BackInMenu, 10));
  // Outlasts a whole level, so a run started behind the closed window would have had time to fail
  // and show its window.
  driver.Wait(PoemAutoGenerator::Instance().Cooldown + 2);  // beyond a level's time
  EXPECT_FALSE(Up("FailConfirmLayer")) << "no run timed out without its window";
  EXPECT_FALSE(Up("ItemReceiveLayer"));
  EXPECT_TRUE(BackInMenu());

  OpenPoem();
  ASSERT_TRUE(driver.WaitFor(PageUp, 10));
  // One play went on the run that was quit and one on the start that was left: from 5 plays, 3
  // remain.
  EXPECT_EQ(GameLeft(), plays - 2) << "the start left behind spent its play, and nothing started again";
  // The free plays are spent first, because the video offer tested next follows when none are
  // left.
  for (int left = GameLeft(); left > 0; --left) {
    StartRun();
    QuitRun();
    ASSERT_TRUE(driver.WaitFor(PageUp, 10));
  }
  const int forVideo = PoemLayer::GetLeftAdTime();
  ASSERT_GT(forVideo, 0);
  Panel().OnBtnAgainClick();
  Panel().OnBtnHomeClick();  // while the video plays
  ASSERT_TRUE(
      driver.WaitFor([] { return !Up("AdCard") && !Up("PoemLayer") && Input::Instance().enabled; }, 30));
  driver.Wait(2);
  EXPECT_EQ(PoemLayer::GetLeftAdTime(), forVideo - 1) << "the watched video still buys its play";
  // The count stood at 0, so this 1 is the bought play, kept for later because no run could start
  // without the window.
  EXPECT_EQ(GameLeft(), 1);
}

}  // namespace
}  // namespace game
