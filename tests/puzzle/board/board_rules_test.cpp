/*
 * Checks the rules beneath the play: which runs of cells count as idioms, how a crossing cell is
 * judged, when a level ends, where the cash bag sits, and how cells and candidates are laid out.
 * Many tests skip the taps and call the board's own steps through Place, so events can be counted
 * without pauses in between. State that outlives a board, such as preferences and the shared
 * links, is set before Load, which is when the board takes it up.
 */
#include <algorithm>

#include "board_fixture.h"
#include "data/progress/level_red_info.h"
#include "engine/core/utf.h"
#include "engine/ui/image.h"
#include "framework/assets/assets_manager.h"
#include "framework/prefs/prefs_manager.h"
#include "puzzle/board/board_links.h"
#include "puzzle/board/groups/tile_group_manager.h"
#include "puzzle/board/layout_manager.h"

namespace test {
namespace {

using game::TileState;
using testing::ElementsAre;

int Count(const std::vector<std::string>& events, const std::string& name) {
  return static_cast<int>(std::ranges::count(events, name));
}

// 一心一意 across row 5, and 意气风发 down from its last character. Blanks: 心, 意, 风 and 发.
game::ConfFirst Crossing() {
  // The two idioms share 意 at (4, 5), so the level has seven cells, and 意 is the one blank that
  // belongs to both.
  return MakeLevel({{"一心一意", 1, 5}, {"意气风发", 4, 5, true}}, {{2, 5}, {4, 5}, {4, 3}, {4, 2}});
}

// A save of the three idioms with nothing placed: a level that goes on keeps its cash bag's place.
constexpr char kNothingPlaced[] =
    R"({"tileList":[],"x":-1,"y":-1,"words":["万","马","奔","腾","云","驾","雾","里","看","花"]})";

class BoardRulesTest : public BoardTest {
 protected:
  // The links are one shared instance, and tests put lambdas in it that refer to their locals.
  // Clearing it here keeps those from being called in a later test.
  ~BoardRulesTest() override { game::BoardLinks::Instance() = {}; }

  // Places the candidate in the cell through the board's own steps, without the taps' pauses.
  void Place(int x, int y, const std::string& word) {
    // PlaceAnswer fills whichever cell is selected, so the selection comes first; UpdateTiles then
    // judges the idioms.
    board().SelectTile(cell(x, y));
    board().PlaceAnswer(candidate(word));
    board().game()->UpdateTiles();
  }
};

TEST_F(BoardRulesTest, ACrossingCellTakesTheStrongestJudgementOfItsIdioms) {
  // Right outranks Wrong, and Wrong outranks Fill. In the last case 一心一意 is right while the column
  // reads 意气发风 and is wrong, yet the shared cell is Right.
  const struct {
    const char* why;
    std::vector<std::tuple<int, int, std::string>> fills;
    TileState crossing;
  } cases[] = {
      {"right and unfinished", {{2, 5, "心"}, {4, 5, "意"}}, TileState::Right},
      {"wrong and unfinished", {{2, 5, "意"}, {4, 5, "心"}}, TileState::Wrong},
      {"unfinished both", {{4, 5, "意"}}, TileState::Fill},
      {"right and wrong", {{2, 5, "心"}, {4, 5, "意"}, {4, 3, "发"}, {4, 2, "风"}}, TileState::Right},
  };
  for (const auto& [why, fills, crossing] : cases) {
    SCOPED_TRACE(why);
    Rebuild();
    Load(Crossing());
    for (const auto& [x, y, word] : fills) Place(x, y, word);
    EXPECT_EQ(state(4, 5), crossing);
  }
  // The last case.
  EXPECT_EQ(state(4, 3), TileState::Wrong);
  EXPECT_EQ(state(2, 5), TileState::Right);
}

TEST_F(BoardRulesTest, OnlyRunsThatAreIdiomsOfTheLevelAreJudged) {
  game::ConfFirst level =
      MakeLevel({{"守株待兔", 1, 7}, {"画蛇添足", 1, 3}, {"亡羊补牢", 5, 3}}, {{2, 7}, {2, 3}});
  level.idiom.emplace_back("画蛇添足亡羊补牢");
  // Index 1 is erased twice, which removes the two short idioms and leaves 守株待兔 and the joined
  // one.
  level.idiom.erase(level.idiom.begin() + 1);  // 画蛇添足 and 亡羊补牢 touch, so they make one run.
  level.idiom.erase(level.idiom.begin() + 1);
  Load(level);
  std::vector<std::string> words;
  for (const auto& group : board().groupManager.tileGroups()) words.push_back(group->Words());
  EXPECT_THAT(words, testing::UnorderedElementsAre("守株待兔", "画蛇添足亡羊补牢"));

  level.idiom = {"守株待兔", "画蛇添足", "亡羊补牢"};
  Rebuild();
  Load(level);
  // The run of eight characters is not split: with only its halves listed it matches no idiom, so
  // it is logged and forms no group.
  EXPECT_EQ(board().groupManager.tileGroups().size(), 1u);
  EXPECT_TRUE(Logged("fail make group h: 画蛇添足亡羊补牢"));
}

TEST_F(BoardRulesTest, AGivenIdiomIsReportedAtTheFirstJudgingAndNeverAgain) {
  game::ConfFirst level = MakeLevel({{"守株待兔", 1, 7}, {"画蛇添足", 1, 3}}, {{2, 3}});
  Load(level);
  TakeEvents();
  // 守株待兔 has no blanks. Loading alone does not report it; the first UpdateTiles does, although
  // nothing was placed.
  board().game()->UpdateTiles();
  EXPECT_EQ(Count(TakeEvents(), "group_right"), 1);
  EXPECT_EQ(state(1, 7), TileState::Right);
  board().game()->UpdateTiles();
  EXPECT_EQ(Count(TakeEvents(), "group_right"), 0);
}

TEST_F(BoardRulesTest, OneFillThatEndsTwoIdiomsReportsBothAndEndsTheLevelOnce) {
  Load(Crossing());
  Place(2, 5, "心");
  Place(4, 3, "风");
  Place(4, 2, "发");
  TakeEvents();
  Place(4, 5, "意");
  const std::vector<std::string> events = TakeEvents();
  // The shared cell counts once for each idiom, so 4 + 4 makes eight although the board has seven
  // cells.
  EXPECT_EQ(Count(events, "tile_right"), 8);
  EXPECT_EQ(Count(events, "group_right"), 2);
  EXPECT_EQ(Count(events, "game_ending"), 2) << "each right idiom on a finished board says so";
  // The finish comes between 0.9 s and 1.9 s after the fill, and two endings still lead to a
  // single finish.
  driver.Wait(0.9);
  EXPECT_EQ(Count(TakeEvents(), "game_finish"), 0);
  driver.Wait(1);
  EXPECT_THAT(TakeEvents(), ElementsAre("game_finish"));
  driver.Wait(2);
  EXPECT_THAT(TakeEvents(), ElementsAre());
}

TEST_F(BoardRulesTest, TheEndWaitsForABossShowToFinish) {
  bool showing = true;
  game::BoardLinks::Instance().bossEndShowing = [&] { return showing; };
  Load(Crossing());
  for (const auto& [x, y, word] : {std::tuple{2, 5, "心"}, {4, 5, "意"}, {4, 3, "风"}, {4, 2, "发"}}) {
    Place(x, y, word);
  }
  // Four seconds is well past the time in which a level ends without a show, so the link is what
  // holds it back. The board has to ask again, since nothing signals that the show is over.
  driver.Wait(4);
  EXPECT_EQ(Count(TakeEvents(), "game_finish"), 0);
  showing = false;
  driver.Wait(0.6);
  EXPECT_EQ(Count(TakeEvents(), "game_finish"), 1);
}

TEST_F(BoardRulesTest, AFillOnACrossingCellStaysInTheIdiomWhoseBlanksComeLater) {
  Load(ThreeIdioms());
  board().SelectTile(cell(4, 6));
  // The blanks are characters 2 and 4 in 万马奔腾 but 1 and 3 in 腾云驾雾, so the tie goes to the idiom
  // whose first blank is at 2.
  EXPECT_EQ(board().groupManager.currentGroup()->Words(), "万马奔腾")
      << "both have two blanks; 万马奔腾's first comes later in it";
  board().PlaceAnswer(candidate("马"));
  board().game()->UpdateTiles();
  EXPECT_EQ(board().groupManager.NextTile(&cell(4, 6)), &cell(2, 6));
}

TEST_F(BoardRulesTest, TheCashBagSitsOnTheBlankAtItsPlaceInTheBlanksAndOpensWithItsIdiom) {
  game::BoardLinks& links = game::BoardLinks::Instance();
  links.redBagsOpen = links.cashAccountKnown = [] { return true; };
  int taken = 0;
  links.takeLevelRedBag = [&] { ++taken; };
  game::PrefsManager::SetString(game::RedUnlockInfo::kStoreKey,
                                R"({"lvl":7,"cashBag":{"earnID":"e1","earnType":"level"}})");
  const game::ConfFirst level = ThreeIdioms();
  // The index counts blanks, not cells: the blanks are cells 1, 3, 5, 8 and 9, so index 3 picks
  // cell 8 at (6, 3), whereas cell 3 would be (4, 6).
  game::PrefsManager::SetInt("redBagIndex", 3);
  // Loading with a save keeps the stored place; loading without one, as further down, draws a new
  // place from 0 to 4.
  Load(level, kNothingPlaced);
  std::vector<Cell> bags;
  for (int x = 0; x < 9; ++x) {
    for (int y = 0; y < 9; ++y) {
      if (cell(x, y).hasRedbag) bags.emplace_back(x, y);
    }
  }
  EXPECT_THAT(bags, ElementsAre(Cell(6, 3))) << "the fourth blank of the record, not its cell 3";

  Rebuild();
  Load(level);
  const int drawn = game::PrefsManager::GetInt("redBagIndex", -1);
  EXPECT_GE(drawn, 0) << "a fresh start draws the place anew";
  EXPECT_LT(drawn, 5);

  Rebuild();
  game::PrefsManager::SetInt("redBagIndex", 0);
  Load(level, kNothingPlaced);
  ASSERT_TRUE(cell(2, 6).hasRedbag);
  // These two solve 万马奔腾, the idiom through the bag's cell, which takes the bag, drops its record
  // and clears the cell.
  TapCandidate("马");
  TapCandidate("腾");
  driver.Wait(1);
  EXPECT_EQ(taken, 1);
  EXPECT_FALSE(player().GetLevelRedBagInfo());
  EXPECT_FALSE(cell(2, 6).hasRedbag);

  Rebuild();
  links.redBagsOpen = nullptr;
  Load(level);
  for (int x = 0; x < 9; ++x) EXPECT_FALSE(cell(x, 6).hasRedbag);
}

TEST_F(BoardRulesTest, AnUnopenedCashBagDoesNotStayOnACellOfTheNextLevel) {
  game::BoardLinks& links = game::BoardLinks::Instance();
  links.redBagsOpen = links.cashAccountKnown = [] { return true; };
  game::PrefsManager::SetString(game::RedUnlockInfo::kStoreKey,
                                R"({"lvl":7,"cashBag":{"earnID":"e1","earnType":"level"}})");
  game::PrefsManager::SetInt("redBagIndex", 0);
  Load(ThreeIdioms(), kNothingPlaced);
  ASSERT_TRUE(cell(2, 6).hasRedbag);

  board().CleanAll();
  Load(Crossing());  // (2, 6) is no cell of this level.
  std::vector<Cell> bags;
  // The sweep covers positions outside the level too, so a bag left behind on (2, 6) would be
  // counted.
  for (int x = 0; x < 9; ++x) {
    for (int y = 0; y < 9; ++y) {
      if (cell(x, y).hasRedbag) bags.emplace_back(x, y);
    }
  }
  ASSERT_EQ(bags.size(), 1u);
  EXPECT_EQ(state(bags[0].first, bags[0].second), TileState::Empty) << "on a blank of the new level";
}

TEST_F(BoardRulesTest, ANewSkinRedrawsTheCellsAtOnce) {
  Load(ThreeIdioms());
  const auto shown = [this](int x, int y) { return cell(x, y).displayer->Require<engine::Image>().sprite; };
  const auto skin = [](const std::string& name) {
    return game::AssetsManager::Load<engine::Sprite>("Assets/Res/Dress/Level/" + name + ".png");
  };
  EXPECT_EQ(shown(1, 6), skin("word_normal_1"));
  // A change of another kind than Level must leave the cells' sprites alone.
  game::BoardLinks::Instance().onDressChange.Raise("Adorn", 3);
  EXPECT_EQ(shown(1, 6), skin("word_normal_1"));
  game::BoardLinks::Instance().onDressChange.Raise("Level", 3);
  EXPECT_EQ(shown(1, 6), skin("word_normal_3"));
  EXPECT_EQ(shown(7, 3), skin("word_unselect_3"));
  EXPECT_EQ(shown(2, 6), skin("word_select_3"));
}

// Nine rows of nine characters, with every third cell a blank.
game::ConfFirst FullBoard() {
  // The formula below gives the same board on each run and wraps round these 30 characters: (1, 2)
  // takes 7 + 10 = 17, which is 秋. No idioms are listed, so the board has cells but nothing to
  // solve.
  const std::u32string pool = U"山水风云雨雪花鸟虫鱼龙虎马牛羊春夏秋冬东南西北金木火土日月星";
  game::ConfFirst level;
  for (int x = 0; x < 9; ++x) {
    for (int y = 0; y < 9; ++y) {
      level.word.push_back(engine::ToUtf8(pool[(x * 7 + y * 5) % pool.size()]));
      level.posx.push_back(x);
      level.posy.push_back(y);
      // A third of the 81 cells makes 27 blanks, each pointing at the word just added.
      if ((x + y) % 3 == 0) level.answer.push_back(static_cast<int>(level.word.size()) - 1);
    }
  }
  return level;
}

TEST_F(BoardRulesTest, AFullBoardAndItsCandidatesFitTheScreenApart) {
  Load(FullBoard());
  Snap("board_full");
  float lowestCell = 1e9f;
  for (int x = 0; x < 9; ++x) {
    for (int y = 0; y < 9; ++y) {
      const engine::Rect bounds = cell(x, y).node().worldBounds();
      EXPECT_GE(bounds.min.x, -320);
      EXPECT_LE(bounds.max.x, 320);
      lowestCell = std::min(lowestCell, bounds.min.y);
    }
  }
  ASSERT_EQ(board().answers.size(), 27u);
  for (const auto& answer : board().answers) {
    const engine::Rect bounds = answer->node().worldBounds();
    EXPECT_LT(bounds.max.y, lowestCell);
    EXPECT_GE(bounds.min.x, -320);
    EXPECT_LE(bounds.max.x, 320);
    EXPECT_GE(bounds.min.y, -568);
  }
}

// Every count of candidates a level may have stands inside the tray, centred, with no lonely candidate on a
// line of its own beneath a full one.
TEST_F(BoardRulesTest, TheCandidatesFillTheTrayInBalancedLinesForEveryCount) {
  const game::LayoutManager& layout = *board().layoutManager;
  const engine::Node& down = *layout.down;
  const engine::Rect tray = board().node().Find("tray")->worldBounds();
  for (int count = 2; count <= 40; ++count) {
    SCOPED_TRACE(count);
    const game::TileLayoutInfo info = layout.GetAnswerLayout(count);
    // Rounds up: at ten to a line, 27 candidates would need (27 + 9) / 10 = 3 lines, the last
    // holding 27 - 20 = 7.
    const int lines = (count + info.lineCapacity - 1) / info.lineCapacity;
    const int last = count - (lines - 1) * info.lineCapacity;
    const float width = info.size * static_cast<float>(std::min(count, info.lineCapacity));
    // The layout gives its top left corner in the local space of down, where y falls with each
    // line. Both corners are mapped to world space to be compared with the tray.
    const engine::Vec2 topLeft = down.localToWorld().Map({info.x, info.y});
    const engine::Vec2 bottomRight =
        down.localToWorld().Map({info.x + width, info.y - info.size * static_cast<float>(lines)});
    EXPECT_GE(topLeft.x, tray.min.x);
    EXPECT_LE(bottomRight.x, tray.max.x);
    EXPECT_LE(topLeft.y, tray.max.y);
    EXPECT_GE(bottomRight.y, tray.min.y);
    // The two edges add up to twice the centre, so a tolerance of 4 allows 2 units off centre, and
    // the 48 below allows 24.
    EXPECT_NEAR(topLeft.x + bottomRight.x, tray.min.x + tray.max.x, 4) << "centred across";
    EXPECT_NEAR(topLeft.y + bottomRight.y, tray.min.y + tray.max.y, 48) << "centred up and down";
    if (lines > 1) EXPECT_GT(last, 1) << "a last line of one";
    if (count >= 6) EXPECT_GT(topLeft.y - bottomRight.y, 0.5f * (tray.max.y - tray.min.y)) << "half the tray";
  }
}

}  // namespace
}  // namespace test
