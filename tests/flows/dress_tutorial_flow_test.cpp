#include <optional>

#include "app/app.h"
#include "config/config_mgr.h"
#include "data/player_data.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/layout/layout.h"
#include "engine/ui/image.h"
#include "home/home.h"
#include "home/notice_board/notify_panel.h"
#include "home/start_from_home.h"
#include "net/requests/progress.h"
#include "playtest/solve.h"
#include "support/engine_test.h"
#include "support/pointing_hand.h"
#include "tutorial/pointer/tutorial_pointer.h"
#include "tutorial/runner/tutorial_manager.h"
#include "tutorial/runner/tutorial_model.h"

// The real game and its own server, played by taps on nothing but what the hand points at: the dress-up's
// tutorial, the mode menu's pointing and the new-items pointing, with restarts on the same data folder.
namespace game {
namespace {

using engine::Node;

const std::vector<std::string> kDressSteps = {"btnDress", "Ground", "Ground_2", "OkBtn"};

class TutorialFlow : public test::PlayTest {
 protected:
  // Stops the game as a kill would and starts it again on the same data folder, at `level` for a new one.
  void StartGame(int level = 0, bool offline = false) {
    Launch(level, offline);
    test::CloseBoard(driver);
    GiveUpRetry();
  }
  void Launch(int level = 0, bool offline = false) {
    app.reset();
    app.emplace(AppSetup{{.dataFolder = dataFolder.path(), .offline = offline, .cashBags = false},
                         clock,
                         storage,
                         /*seed=*/1,
                         /*headless=*/true,
                         level});
    ASSERT_TRUE(driver.WaitFor(test::HomeIsUp, 30)) << "the home screen comes up";
  }
  // Offline, a request that found no server offers a retry.
  void GiveUpRetry() {
    driver.Wait(1);
    if (driver.Sees("放 弃")) driver.Tap("放 弃");
  }
  // As the level-complete screen would, without the level: the gates open on the next visit home.
  void PassTo(int level) {
    while (PlayerData::Instance().level < level) test::PassOnTheServer(driver);
    Home::instance()->RefreshAll();
    driver.Wait(1.5);
  }

  // A level played to its end by taps, and home from the level-complete screen.
  void PlayALevel() {
    driver.Tap("开 始");
    ASSERT_TRUE(driver.WaitFor(test::BoardIsUp, 30));
    playtest::Solve(driver);
    ASSERT_TRUE(driver.WaitFor([] { return root().FindDescendant("FinishLayer") != nullptr; }, 20));
    driver.Wait(2);
    driver.Tap("首 页");
    ASSERT_TRUE(driver.WaitFor(test::HomeIsUp, 30));
    driver.Wait(1);
  }

  static Node* Hand() { return test::PointingHand(); }
  static const Node* Blocker() {
    const Node* blocker = engine::Scene::Instance().root().FindDescendant("ModalBlocker");
    return blocker && blocker->activeInHierarchy() ? blocker : nullptr;
  }
  // The player can tap what the hand points at: the fingertip lies on it and nothing covers it there.
  static void ExpectReachable(const Node& hand) {
    const Node& target = *hand.parent();
    const engine::Vec2 tip = test::Fingertip(hand);
    EXPECT_TRUE(target.worldBounds().Contains(tip)) << "the hand is on " << target.name;
    const Node* reached = engine::Input::TapTarget(tip);
    EXPECT_TRUE(reached && reached->IsWithin(target)) << "a tap there reaches " << target.name;
    const auto& screen = engine::Scene::Instance().root().rect();
    EXPECT_TRUE(screen.Contains(target.worldBounds().center())) << target.name << " is on the screen";
  }
  // Waits for the hand, taps where it points, and answers what it pointed at.
  std::string TapTheHand(const std::string& shot) {
    if (!driver.WaitFor([] { return Hand() != nullptr; }, 5)) return "no hand";
    driver.Wait(0.6);
    Node* hand = Hand();
    if (!hand) return "no hand";
    ExpectReachable(*hand);
    const std::string target = hand->parent()->name;
    Snap(shot);
    driver.TapAt(test::Fingertip(*hand));
    driver.Wait(0.8);
    return target;
  }
  // Nothing points, and nothing dims or holds the screen.
  void ExpectFreeScreen(const char* when) {
    driver.Wait(2);
    EXPECT_EQ(Hand(), nullptr) << when;
    EXPECT_EQ(Blocker(), nullptr) << when;
    const Node* start = engine::Input::TapTarget(Find("startBtn").worldBounds().center());
    EXPECT_TRUE(start && start->IsWithin(Find("startBtn"))) << "the start button takes taps " << when;
  }

  static bool BoardShows() {
    const Node* board = root().FindDescendant("NotifyPanel");
    return board && board->activeInHierarchy();
  }

  // A tutorial whose one step waits for a control named "later"; then one of the home's own pointings comes
  // due by `open`. It leaves the step, which keeps its tap, and follows once the tutorial is over, by the
  // next refresh at the latest.
  void ExpectThePointingToWaitForAStep(const std::function<void()>& open, const std::string& text,
                                       const std::string& target) {
    TutorialManager& manager = TutorialManager::Instance();
    ASSERT_TRUE(manager.startTutorial(
        "probe", R"([{"type":1,"saveid":1,"modal":0.3,"waitTime":0,"parameters":"later"}])", 0));
    open();
    driver.Wait(1);
    EXPECT_FALSE(driver.Sees(text)) << "the announcement waits";
    EXPECT_EQ(Hand(), nullptr);
    EXPECT_EQ(TutorialPointer::Instance().targetName, "later") << "the step still waits for its control";
    Node& later =
        engine::Layout("later.ui", R"(<node name="later" pos="0 -150" size="160"><Image/><Button/></node>)")
            .Instantiate(Home::instance()->node());
    manager.onUIState(later, true);
    EXPECT_EQ(TapTheHand("tutorial_probe"), "later");
    EXPECT_FALSE(manager.tutorialing()) << "the step had kept its tap";
    later.Destroy();
    Home::instance()->RefreshAll();
    EXPECT_TRUE(driver.WaitFor([&] { return driver.Sees(text); }, 3)) << "the home's pointing follows";
    ASSERT_TRUE(driver.WaitFor([] { return Hand() != nullptr; }, 3));
    EXPECT_EQ(Hand()->parent()->name, target);
  }

  std::optional<App> app;
};

TEST_F(TutorialFlow, APlayerReachingDressUpIsLedToWearAnOutfitOnceAndNeverAgain) {
  StartGame(20);
  PlayALevel();
  ASSERT_TRUE(driver.WaitFor([this] { return driver.Sees("个性装扮开启了"); }, 5));
  for (size_t step = 0; step < kDressSteps.size(); ++step)
    EXPECT_EQ(TapTheHand("tutorial_dress_" + std::to_string(step)), kDressSteps[step]);
  ASSERT_TRUE(driver.WaitFor([this] { return driver.Sees("保存成功"); }, 5));
  EXPECT_EQ(PlayerData::Instance().GetDressedId("Ground"), 2) << "the outfit is worn";
  EXPECT_EQ(TutorialModel::GetTutorialStep("dressTutorial"), 1);
  Snap("tutorial_dress_done");
  driver.Tap("closeBtn");
  ExpectFreeScreen("after the tutorial");

  StartGame();
  ExpectFreeScreen("after a restart");
  EXPECT_EQ(PlayerData::Instance().GetDressedId("Ground"), 2);
}

TEST_F(TutorialFlow, OfflineTheTutorialRunsToItsEndAndLeavesNothingHeld) {
  StartGame(20, /*offline=*/true);
  PlayALevel();
  for (size_t step = 0; step < kDressSteps.size(); ++step)
    EXPECT_EQ(TapTheHand("tutorial_offline_" + std::to_string(step)), kDressSteps[step]);
  EXPECT_EQ(TutorialModel::GetTutorialStep("dressTutorial"), 1);
  GiveUpRetry();
  driver.Tap("closeBtn");
  ExpectFreeScreen("offline");
}

// A kill after each step: the next start goes on from the last save point, which is the start until the
// outfit is saved, and the screen is never left blocked.
TEST_F(TutorialFlow, AKillAtAnyStepResumesAtTheNextSavePointWithAFreeScreen) {
  StartGame(20);
  PassTo(21);
  for (size_t killed = 0; killed <= kDressSteps.size(); ++killed) {
    SCOPED_TRACE(killed);
    for (size_t step = 0; step < killed; ++step) EXPECT_EQ(TapTheHand("tutorial_kill"), kDressSteps[step]);
    StartGame();
    if (killed == kDressSteps.size()) {
      ExpectFreeScreen("once the outfit is saved");
      break;
    }
    // Only the hand's control is held; the rest waits under it.
    ASSERT_TRUE(driver.WaitFor([] { return Hand() != nullptr; }, 5)) << "the tutorial goes on";
    EXPECT_EQ(Hand()->parent()->name, "btnDress");
    EXPECT_NE(Blocker(), nullptr);
  }
  EXPECT_EQ(PlayerData::Instance().GetDressedId("Ground"), 2);
}

// As for a player on a new device who kept the outfit on the server: the pick changes nothing, so there is
// nothing to save, and the tutorial ends there rather than waiting for the save button at every launch.
TEST_F(TutorialFlow, APlayerWhoAlreadyWearsThePickedItemFinishesTheTutorial) {
  StartGame(20);
  Requets::DecorateMakeup save;
  save.uid = PlayerData::Instance().uid;
  save.content = R"({"Ground":2})";
  const auto sent = save.Send();
  ASSERT_TRUE(driver.WaitFor([&] { return sent->done; }, 5));
  StartGame();
  ASSERT_EQ(PlayerData::Instance().GetDressedId("Ground"), 2);
  PassTo(21);
  for (size_t step = 0; step + 1 < kDressSteps.size(); ++step)
    EXPECT_EQ(TapTheHand("tutorial_worn_" + std::to_string(step)), kDressSteps[step]);
  EXPECT_TRUE(driver.WaitFor([] { return !TutorialManager::Instance().tutorialing(); }, 2));
  EXPECT_EQ(TutorialModel::GetTutorialStep("dressTutorial"), 1);
  driver.Tap("closeBtn");
  ExpectFreeScreen("after the tutorial");

  StartGame();
  ExpectFreeScreen("after a restart");
}

// Popups wait while a resumed tutorial runs, as they do at its first start; a finished one holds nothing.
TEST_F(TutorialFlow, AResumedTutorialHoldsBackTheBoardAndAFinishedOneDoesNot) {
  StartGame(20);
  PassTo(21);
  EXPECT_EQ(TapTheHand("tutorial_resume"), "btnDress");
  for (const bool finished : {false, true}) {
    SCOPED_TRACE(finished ? "finished" : "resumed");
    if (finished) TutorialModel::MarkDone("dressTutorial");
    // The board greets a player once a day: forget that it has.
    Preferences& prefs = engine::Engine::Instance().preferences();
    prefs.DeleteKey(NotifyPanel::GetNotifyId(ConfigMgr::Instance().GetOnlineConf().board.bid));
    prefs.Save();
    Launch();
    driver.Wait(3);
    // Its picture may still be on its way on a busy machine.
    EXPECT_TRUE(driver.WaitFor([] { return !NotifyPanel::statics().downloading; }, 10));
    driver.Wait(1);
    EXPECT_EQ(BoardShows(), finished);
    EXPECT_EQ(Hand() != nullptr, !finished);
    if (!finished) {
      ASSERT_NE(Hand(), nullptr);
      EXPECT_EQ(Hand()->parent()->name, "btnDress");
    }
  }
}

TEST_F(TutorialFlow, TheModeMenuPointingWaitsForATutorialsStep) {
  StartGame(15);
  ExpectThePointingToWaitForAStep([this] { PassTo(16); }, "成语玩法开启了", "btnMenu");
}

TEST_F(TutorialFlow, TheNewItemsPointingGivesWayToATutorialsStep) {
  StartGame(40);
  ExpectThePointingToWaitForAStep([this] { PlayALevel(); }, "新装扮解锁了", "btnDress");
}

// The hook that goes on with the dress tutorial runs at every launch; for a player who has finished it, it
// must leave the one-time pointing at new items alone.
TEST_F(TutorialFlow, TheNewItemsPointingAtLaunchOutlivesAFinishedTutorial) {
  StartGame(40);
  PlayALevel();
  ASSERT_TRUE(driver.Sees("新装扮解锁了"));
  ASSERT_TRUE(PlayerData::Instance().IsDressNew());
  Preferences& prefs = engine::Engine::Instance().preferences();
  prefs.DeleteKey("guide_new_dress");
  prefs.Save();
  StartGame();
  ASSERT_TRUE(driver.Sees("新装扮解锁了"));
  ASSERT_NE(Hand(), nullptr);
  EXPECT_EQ(Hand()->parent()->name, "btnDress");
}

TEST_F(TutorialFlow, TheModeMenuIsPointedAtAndOnlyItsButtonIsHeldUntilTapped) {
  StartGame(15);
  PassTo(16);
  ASSERT_TRUE(driver.Sees("成语玩法开启了"));
  ASSERT_NE(Hand(), nullptr);
  ASSERT_NE(Blocker(), nullptr);
  EXPECT_FLOAT_EQ(Blocker()->Require<Image>().color.a, 0) << "clear, yet it holds the rest";
  const Node* start = engine::Input::TapTarget(Find("startBtn").worldBounds().center());
  EXPECT_FALSE(start && start->IsWithin(Find("startBtn")));
  EXPECT_EQ(TapTheHand("tutorial_menu"), "btnMenu");
  EXPECT_TRUE(driver.WaitFor([] { return root().FindDescendant("MenuPanel") != nullptr; }, 3));
  EXPECT_EQ(Blocker(), nullptr);
}

TEST_F(TutorialFlow, TheModeMenuPointingEndsWithTheHomeScreen) {
  StartGame(15);
  PassTo(16);
  ASSERT_NE(Blocker(), nullptr);
  // Taken away by whatever replaces the home screen, as a level that the server starts would.
  Home::instance()->node().SetActive(false);
  driver.Frames(2);
  EXPECT_EQ(Blocker(), nullptr);
  EXPECT_FALSE(TutorialPointer::Instance().isRunning());
  Home::instance()->node().SetActive(true);
  ExpectFreeScreen("once home is back");
}

TEST_F(TutorialFlow, NewItemsArePointedAtOnceWithoutHoldingTheScreen) {
  StartGame(40);
  PlayALevel();
  ASSERT_TRUE(driver.Sees("新装扮解锁了"));
  Snap("tutorial_new_dress");
  ASSERT_NE(Hand(), nullptr);
  EXPECT_EQ(Hand()->parent()->name, "btnDress");
  EXPECT_EQ(Blocker(), nullptr);
  const Node* start = engine::Input::TapTarget(Find("startBtn").worldBounds().center());
  EXPECT_TRUE(start && start->IsWithin(Find("startBtn"))) << "everything else still takes taps";
  EXPECT_EQ(TapTheHand("tutorial_new_dress_tap"), "btnDress");
  EXPECT_EQ(Hand(), nullptr);

  StartGame();
  ExpectFreeScreen("after a restart");
}

}  // namespace
}  // namespace game
