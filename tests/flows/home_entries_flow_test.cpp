/*
 * Walks one running game through its windows in a single long test, opening each by a tap, waiting
 * for it and closing it again. The steps depend on their order, since each starts from the screen
 * the one before left: first the mode menu's entries, then those of the home screen. An opening is
 * asserted because the taps after it need that window. Starting a level at the end shows that home
 * still takes taps after all the closing.
 */
#include "home/home_fixture.h"

namespace game::test {
namespace {

// The real game and its own server: every door of the home screen and of the mode menu that leads somewhere
// yet, opened and closed by taps.
using HomeEntriesFlow = HomeTest;

// True for a window that is in the scene tree, even a hidden one, so it cannot tell that a window
// closed by hiding.
bool Up(const std::string& window) { return Scene::Instance().root().FindDescendant(window) != nullptr; }

TEST_F(HomeEntriesFlow, EveryEntryOpensAndClosesByTaps) {
  driver.Tap("玩法");
  // Waits for input as well as the window, since the next tap follows at once.
  ASSERT_TRUE(driver.WaitFor([] { return Up("MenuPanel") && Input::Instance().enabled; }, 3));
  for (const char* mode : {"idiom", "poem"}) {
    driver.Tap(mode);  // Modes that come later do nothing yet, and leave the menu up.
    EXPECT_TRUE(Up("MenuPanel")) << mode;
  }
  driver.Tap("dailyChallenge");
  ASSERT_TRUE(driver.WaitFor([] { return Up("ChallengeLayer") && Input::Instance().enabled; }, 3));
  // The menu has a btnClose of its own, so this one is looked up inside ChallengeLayer and tapped
  // by position.
  driver.TapAt(
      Scene::Instance().root().FindDescendant("ChallengeLayer")->FindDescendant("btnClose")->worldPosition());
  EXPECT_TRUE(driver.WaitFor([] { return !Up("ChallengeLayer") && Up("MenuPanel"); }, 3))
      << "back in the menu";
  driver.Wait(1);
  // The rankings stand in for the menu until they close.
  driver.Tap("btnRank");
  ASSERT_TRUE(driver.WaitFor([] { return Up("ChallengeRankPanel") && Input::Instance().enabled; }, 3));
  EXPECT_FALSE(Up("MenuPanel"));
  driver.TapAt(Scene::Instance()
                   .root()
                   .FindDescendant("ChallengeRankPanel")
                   ->FindDescendant("closeBtn")
                   ->worldPosition());
  // Up would stay true for the hidden panel, so this checks its active state; the node must still
  // exist to be asked.
  EXPECT_TRUE(driver.WaitFor(
      [] { return !Scene::Instance().root().FindDescendant("ChallengeRankPanel")->activeInHierarchy(); }, 3))
      << "hidden, to keep its lists";
  ASSERT_TRUE(driver.WaitFor([] { return Up("MenuPanel") && Input::Instance().enabled; }, 3))
      << "the menu comes back as they close";
  driver.Wait(1);
  driver.Tap("judege");
  ASSERT_TRUE(driver.WaitFor([] { return Up("JudgeLayer") && Input::Instance().enabled; }, 3));
  // The reward preview does not come on every visit, so it is dismissed only when present.
  if (Up("PreviewReward")) driver.Tap("知道了");
  driver.Tap("btnBack");
  ASSERT_TRUE(
      driver.WaitFor([] { return !Up("JudgeLayer") && Up("MenuPanel") && Input::Instance().enabled; }, 3))
      << "the judge quiz leads back to the menu";
  driver.Tap("btnClose");
  EXPECT_TRUE(driver.WaitFor([] { return !Up("MenuPanel"); }, 3));

  driver.Tap("设置");
  ASSERT_TRUE(driver.WaitFor([] { return Up("optionLayer") && Input::Instance().enabled; }, 3));
  driver.Tap("生词本");
  ASSERT_TRUE(driver.WaitFor([] { return Up("WordMenu") && Input::Instance().enabled; }, 3));
  Snap("settings_word_book");
  driver.Tap("closeBtn");
  EXPECT_TRUE(driver.WaitFor([] { return !Up("WordMenu"); }, 3));
  EXPECT_TRUE(Up("optionLayer")) << "back in the settings";
  driver.Tap("btnBack");
  EXPECT_TRUE(driver.WaitFor([] { return !Up("optionLayer"); }, 3));

  driver.Tap("商店");
  ASSERT_TRUE(driver.WaitFor([] { return Up("ShopPanel") && Input::Instance().enabled; }, 3));
  driver.Tap("btnClose");
  EXPECT_TRUE(driver.WaitFor([] { return !Up("ShopPanel"); }, 3));

  driver.Tap("典故");
  ASSERT_TRUE(driver.WaitFor([] { return Up("IdiomCollLayer") && Input::Instance().enabled; }, 3));
  driver.Tap("closeBtn");
  EXPECT_TRUE(driver.WaitFor([] { return !Up("IdiomCollLayer"); }, 3));

  EXPECT_TRUE(Shows(home()));
  driver.Tap("开 始");
  WaitForLevel();
}

}  // namespace
}  // namespace game::test
