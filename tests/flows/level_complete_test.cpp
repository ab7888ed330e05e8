/*
 * Solves a new player's level with the playtest solver, then checks the finish screen: the level's
 * number, its idioms, the panel's layout and one idiom's detail page. That idiom is recorded from
 * the detail page, and the game is started again to check that the record is still there. The
 * steps build on each other, so each screen has to be up before the next tap.
 */
#include <algorithm>

#include "data/player_data.h"
#include "engine/ui/label.h"
#include "home/start_from_home.h"
#include "playtest/solve.h"
#include "puzzle/level/game_controller.h"
#include "puzzle/level/in_game.h"
#include "rewards/collection/word_book/idiom_word.h"
#include "rewards/collection/word_menu_pannel.h"
#include "support/game_test.h"

namespace game {
namespace {

// A new player of the real game, with the game's own server, solving the first level by taps.
class LevelComplete : public test::GameTest {
 protected:
  void WaitForBoard() {
    ASSERT_TRUE(driver.WaitFor(::test::BoardIsUp, 30));
    driver.Wait(1);
  }
  // Inactive children are skipped and the words come in child order, which the comparison with the
  // reversed idioms depends on.
  static std::vector<std::string> ShownIdioms() {
    std::vector<std::string> shown;
    for (Node& item : Find("Content").children()) {
      if (item.activeSelf()) shown.push_back(item.Require<IdiomWord>().Word());
    }
    return shown;
  }
  static std::vector<std::string> Texts(const std::string& part) {
    std::vector<std::string> texts;
    for (Node& cell : Find("letterContainer").children()) {
      if (cell.activeSelf()) texts.push_back(cell.FindDescendant(part)->Require<Label>().text());
    }
    return texts;
  }
  static PlayerData& player() { return PlayerData::Instance(); }
};

TEST_F(LevelComplete, ASolvedLevelEndsOnItsIdiomsAndOneGoesIntoTheWordBookForGood) {
  WaitForBoard();
  // Read before solving, because a pass advances the player's level while the finish screen names
  // the one just played.
  const int level = player().level;
  std::vector<std::string> idioms = InGame::instance()->gameController->config()->idiom;
  ASSERT_FALSE(idioms.empty());
  playtest::Solve(driver);
  ASSERT_TRUE(driver.WaitFor([] { return root().FindDescendant("FinishLayer") != nullptr; }, 20));
  driver.Wait(2);
  EXPECT_TRUE(driver.Sees("第" + std::to_string(level) + "关"));
  // Reversing in place also sets up the later steps: a board of A, B, C becomes C, B, A, so
  // front() is C, the idiom whose row is item0.
  std::reverse(idioms.begin(), idioms.end());
  EXPECT_EQ(ShownIdioms(), idioms) << "the board's idioms, the last found first";
  // The panel fits its rows: the last idiom lies inside it, near its bottom, and the tip shows above it.
  const Rect panel = Find("wordGroup").worldBounds();
  const Rect last = Find("item" + std::to_string(idioms.size() - 1)).worldBounds();
  EXPECT_GT(last.min.y, panel.min.y);
  EXPECT_LT(last.min.y - panel.min.y, 40);
  EXPECT_TRUE(driver.Sees("升官")) << "the rank-up tip is not covered";
  EXPECT_GT(Find("tipLabel").worldBounds().min.y, panel.max.y);
  Snap("flow_level_complete");

  const std::string idiom = idioms.front();
  driver.Tap("item0");
  driver.Wait(0.7);
  const std::vector<std::string> pinyin = Texts("pronLabel");
  EXPECT_EQ(pinyin.size(), 4u);
  // none_of is true for an empty list, so the count of four above is what gives this check its
  // meaning.
  EXPECT_TRUE(std::none_of(pinyin.begin(), pinyin.end(), [](const std::string& p) { return p.empty(); }));
  EXPECT_FALSE(Find("explLabel").Require<Label>().text().empty()) << "with its explanation";
  Snap("flow_word_detail");
  driver.Tap("wordMenuBtn");
  driver.Wait(1);
  EXPECT_TRUE(player().IsIdiomRecorded(idiom));

  StartGame();
  test::StartFromHome(driver);  // A player past the first level starts at home.
  WaitForBoard();
  EXPECT_TRUE(player().IsIdiomRecorded(idiom)) << "kept over a restart";
  WordMenuPannel::Show();
  driver.Wait(1);
  EXPECT_TRUE(Find("WordMenu").Require<WordMenuPannel>().Items().contains(idiom)) << "and in the book";
  Snap("flow_word_book");
}

}  // namespace
}  // namespace game
