/*
 * Plays a game set up with a developer's settings file and follows the debug panel from opening to
 * closing and opening again. The fixture writes that file, starts the app on its folder and waits
 * for the home screen. The test spends a play by a direct request, resets the count with the
 * panel's button and reads it back from the server, then checks which parts of a closed panel stay
 * active.
 */
#include <optional>

#include "app/app.h"
#include "data/player_data.h"
#include "framework/windows/ui_root.h"
#include "home/start_from_home.h"
#include "net/requests/pastimes.h"
#include "support/engine_test.h"

namespace game::test {
namespace {

constexpr char kPassword[] = "Pw7!kq2#Zr9xM";

// A developer's game: the settings offer the debug panel, and the game's own server knows the test account.
class DebugPanelFlow : public ::test::PlayTest {
 protected:
  DebugPanelFlow() {
    // Written before the app is built, so that the file is in place when the game starts.
    dataFolder.Write("developer.json",
                     std::string(R"({"debugPanel": true, "testAccount": {"user": "qa-desk", "password": ")") +
                         kPassword + R"("}})");
    app.emplace(AppSetup{{.dataFolder = dataFolder.path(), .cashBags = false},
                         clock,
                         storage,
                         /*seed=*/1,
                         /*headless=*/true,
                         60});
    // EXPECT and not ASSERT, because a gtest ASSERT returns from its function and does not compile
    // in a constructor.
    EXPECT_TRUE(driver.WaitFor(::test::HomeIsUp, 30)) << "the home screen comes up";
    ::test::CloseBoard(driver);
  }

  // Answers -1 when no response came or it has no countLeft, which cannot pass for the full count
  // of 3.
  int ChainPlaysLeft() {
    Requets::IdiomChainSync count;
    count.uid = std::to_string(PlayerData::Instance().uid);
    const auto sent = count.Send();
    EXPECT_TRUE(driver.WaitFor([&] { return sent->done; }, 5));
    return sent->response ? (*sent->response)["data"].value("countLeft", -1) : -1;
  }
  void SpendAChainPlay() {
    Requets::IdiomChainStart start;
    start.uid = std::to_string(PlayerData::Instance().uid);
    const auto sent = start.Send();
    ASSERT_TRUE(driver.WaitFor([&] { return sent->done; }, 5));
  }
  static std::vector<Node*> Panels() {
    std::vector<Node*> panels;
    for (Node& window : UIRoot::instance()->gameUI->children())
      if (window.name == "DebugLayer") panels.push_back(&window);
    return panels;
  }
  static bool Blocks(const Node& panel) {
    const Node* background = const_cast<Node&>(panel).Find("GrayBG");
    return background && background->activeInHierarchy();
  }

  std::optional<App> app;
};

TEST_F(DebugPanelFlow, TheSettingsOpenItItResetsTheTestAccountAndClosedItLetsTheScreenBePlayed) {
  SpendAChainPlay();
  const int left = ChainPlaysLeft();
  ASSERT_LT(left, 3) << "a play of the day is spent";

  driver.Tap("设置");
  driver.Wait(1);
  driver.Tap("debugRow");
  driver.Wait(0.5);
  ASSERT_EQ(Panels().size(), 1u);
  Node& panel = *Panels().front();
  EXPECT_TRUE(panel.Find("groupContent")->activeInHierarchy());
  EXPECT_TRUE(Blocks(panel)) << "dimmed behind";
  Snap("debug_panel_open");

  driver.Tap("btnIdiomResetTimes");
  driver.Wait(1);
  EXPECT_EQ(ChainPlaysLeft(), 3) << "the server gave the day's plays back";

  driver.Tap("btnClose");
  EXPECT_FALSE(panel.Find("groupContent")->activeInHierarchy());
  EXPECT_FALSE(Blocks(panel)) << "the dimming goes with the content";
  EXPECT_TRUE(panel.Find("btnDebug")->activeInHierarchy()) << "its button stays, to open it again";
  Snap("debug_panel_closed");

  driver.Tap("debugRow");
  driver.Wait(0.5);
  // A closed panel remains a child of gameUI, so the second opening adds to it: 1 + 1 = 2.
  EXPECT_EQ(Panels().size(), 2u) << "the settings behind take taps again, and open one more panel";
  driver.Tap("btnClose");
  Node& last = *Panels().back();
  // Both panels hold a btnDebug, so the tap goes to the position of the last one's button and not
  // to a name.
  driver.TapAt(last.Find("btnDebug")->worldPosition());
  driver.Wait(0.5);
  EXPECT_TRUE(last.Find("groupContent")->activeInHierarchy()) << "a closed panel opens again";
  EXPECT_TRUE(Blocks(last));
  EXPECT_FALSE(Logged(kPassword)) << "the password is never written down";
}

}  // namespace
}  // namespace game::test
