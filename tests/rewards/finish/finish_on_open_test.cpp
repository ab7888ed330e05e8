#include <gtest/gtest.h>

#include <optional>

#include "app/app.h"
#include "framework/events/game_global.h"
#include "framework/windows/ui_root.h"
#include "home/start_from_home.h"
#include "playtest/solve.h"
#include "puzzle/level/in_game.h"
#include "support/engine_test.h"

// A level can end while its screen is still fading in: a board whose last idiom was being judged when the
// player left it ends in the first moments of its return. The screen's fade-in then completes under the
// level-complete screen, which must stay, as it does for any level that has ended.
namespace game {
namespace {

class FinishOnOpen : public test::PlayTest {
 protected:
  FinishOnOpen() {
    app.emplace(
        AppSetup{{.dataFolder = dataFolder.path(), .offline = true, .cashBags = false, .guides = false},
                 clock,
                 storage,
                 /*seed=*/1,
                 /*headless=*/true,
                 /*level=*/5});
    EXPECT_TRUE(driver.WaitFor(::test::HomeIsUp, 30)) << "the start opens the home screen";
    ::test::CloseBoard(driver);
  }

  std::optional<App> app;
};

TEST_F(FinishOnOpen, TheLevelCompleteScreenOutlastsTheFadeInOfItsOwnLevel) {
  driver.Tap("开 始");
  ASSERT_TRUE(driver.WaitFor(::test::BoardIsUp, 10));
  playtest::Solve(driver);
  ASSERT_TRUE(driver.WaitFor([] { return root().FindDescendant("FinishLayer") != nullptr; }, 10));
  driver.Wait(1);
  Events().OnInGameShowed.Raise(*InGame::instance());
  driver.Wait(1);
  const engine::Node* top = UIRoot::TopWindow();
  ASSERT_NE(top, nullptr) << "a window is up";
  EXPECT_EQ(top->name, "FinishLayer");
  driver.Tap("homeBtn");
  EXPECT_TRUE(driver.WaitFor(::test::HomeIsUp, 10)) << "and its way home leads home";
}

}  // namespace
}  // namespace game
