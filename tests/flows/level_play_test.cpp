#include "app/app.h"
#include "data/player_data.h"
#include "engine/engine.h"
#include "framework/events/event_bus.h"
#include "framework/json/json_codecs.h"
#include "home/start_from_home.h"
#include "playtest/solve.h"
#include "puzzle/board/cells/tile_actor.h"
#include "puzzle/board/tiles_manager.h"
#include "puzzle/board/widgets/answer_tile.h"
#include "puzzle/generator/level_maker.h"
#include "puzzle/generator/level_thread.h"
#include "puzzle/level/game_controller.h"
#include "puzzle/level/in_game.h"
#include "support/engine_test.h"

namespace game {
namespace {

constexpr int kLevel = 61;

// A board of five idioms with barriers, made by the game's own level maker.
ConfFirst BarrierBoard() {
  std::string made;
  for (uint64_t seed = 1; seed < 50; ++seed) {
    LevelMaker maker(seed);
    maker.Init();
    const auto record = maker.CreateConfFirstSync(
        {.sum = 5, .hard = 0, .stay = 3, .middle = 0, .take = 8, .easy = 5, .type = 0, .id = 111, .diff = 1});
    if (record && !record->barrier.empty()) return *record;
    made += record ? std::to_string(record->word.size()) + " " : "none ";
  }
  throw std::runtime_error("the level maker made no board with barriers: " + made);
}

// The real game on a player at a level past the table, who is handed that board, playing it by taps.
class LevelPlay : public test::PlayTest {
 protected:
  void StartGame(int level) {
    app.reset();
    app.emplace(AppSetup{{.dataFolder = dataFolder.path(), .cashBags = false},
                         clock,
                         storage,
                         /*seed=*/1,
                         /*headless=*/true,
                         level});
    driver.Frames();
  }
  // Hands the board to the level screen before it first opens, once the tables are in.
  void HandOver(const ConfFirst& record) {
    ASSERT_TRUE(driver.WaitFor([] { return PlayerData::Instance().hasHandled; }));
    ASSERT_FALSE(InGame::instance()) << "too late: the level screen is up";
    LevelThread::Instance().SaveConfFirstLocal(record);
  }
  // From the home screen, which the start and the way home open, by its start button.
  void WaitForBoard() {
    const auto onBoard = [] { return InGame::instance() && InGame::instance()->node().activeInHierarchy(); };
    ASSERT_TRUE(driver.WaitFor([&] { return test::HomeIsUp() || onBoard(); }, 30));
    if (!onBoard()) test::StartFromHome(driver);
    ASSERT_TRUE(driver.WaitFor(
        [] {
          return InGame::instance() && InGame::instance()->node().activeInHierarchy() && board().game() &&
                 Input::Instance().enabled;
        },
        30))
        << "the level screen opens";
    driver.Wait(1);
  }

  static TilesManager& board() { return *InGame::instance()->gameController->tilesManager; }
  static EventBus& bus() { return InGame::instance()->node().Require<EventBus>(); }
  static PlayerData& player() { return PlayerData::Instance(); }

  static std::vector<TileActor*> Cells(TileState state) {
    std::vector<TileActor*> cells;
    for (const auto& column : board().tiles)
      for (const Ref<TileActor>& cell : column)
        if (cell && cell->data && cell->data->State() == state) cells.push_back(cell.get());
    return cells;
  }
  static TileActor* OpenCell() {
    for (TileActor* cell : Cells(TileState::Empty))
      if (!cell->data->Block()) return cell;
    return nullptr;
  }
  static AnswerTile* Candidate(const std::function<bool(const std::string&)>& fits) {
    for (const Ref<AnswerTile>& candidate : board().answers)
      if (candidate && candidate->Isvalid() && fits(candidate->Word())) return candidate.get();
    return nullptr;
  }
  // Where the player's own characters stand.
  static std::map<std::pair<int, int>, std::string> Placed() {
    std::map<std::pair<int, int>, std::string> placed;
    for (const auto& column : board().tiles)
      for (const Ref<TileActor>& cell : column)
        if (cell && cell->IsFilled()) placed[{cell->indexX, cell->indexY}] = cell->PlacedWord();
    return placed;
  }
  void TapCell(const TileActor& cell) { driver.TapAt(cell.node().worldPosition()); }
  // Fills one open cell right.
  void FillRight() {
    TileActor* cell = OpenCell();
    ASSERT_NE(cell, nullptr);
    const std::string word = cell->data->Word();
    TapCell(*cell);
    AnswerTile* candidate = Candidate([&](const std::string& shown) { return shown == word; });
    ASSERT_NE(candidate, nullptr);
    driver.TapAt(candidate->node().worldPosition());
  }

  std::optional<App> app;
};

TEST_F(LevelPlay, ALevelIsPlayedByTapsThroughAWrongIdiomATakeBackAHintABarrierAndARestart) {
  StartGame(kLevel);
  ASSERT_TRUE(driver.WaitFor([] { return PlayerData::Instance().hasHandled; }));
  const ConfFirst record = BarrierBoard();
  HandOver(record);
  WaitForBoard();
  ASSERT_EQ(board().config().word, record.word) << "the level screen plays the record handed to it";
  EXPECT_FALSE(Cells(TileState::Empty).empty());
  const auto blocked = [] {
    int count = 0;
    for (TileActor* cell : Cells(TileState::Empty)) count += cell->data->Block();
    return count;
  };
  EXPECT_GT(blocked(), 0) << "a barrier keeps some cells shut";
  Snap("level_fresh");

  // A wrong character in an idiom that is then completed marks the idiom wrong.
  int wrongs = 0;
  bus().RegisterEvent("group_wrong", &root(), [&wrongs] { ++wrongs; });
  TileActor* first = OpenCell();
  ASSERT_NE(first, nullptr);
  const std::string expected = first->data->Word();
  TapCell(*first);
  AnswerTile* wrong = Candidate([&](const std::string& shown) { return shown != expected; });
  ASSERT_NE(wrong, nullptr);
  driver.TapAt(wrong->node().worldPosition());
  for (int taps = 0; wrongs == 0 && taps < 12 && OpenCell(); ++taps) FillRight();
  driver.Wait(1);
  EXPECT_GT(wrongs, 0);
  EXPECT_FALSE(Cells(TileState::Wrong).empty());
  Snap("level_wrong_idiom");

  // Take back: every character the player placed returns to the row.
  driver.Tap("btnUndo");
  driver.Wait(1);
  EXPECT_TRUE(Cells(TileState::Wrong).empty());
  EXPECT_TRUE(Cells(TileState::Fill).empty());

  // A hint fills the selected cell and spends one hint.
  const int hints = player().tipCnt;
  TileActor* hinted = OpenCell();
  TapCell(*hinted);
  driver.Tap("btnHint");
  driver.Wait(0.3);
  Snap("level_hint_bubble");
  driver.Wait(2);
  EXPECT_EQ(player().tipCnt, hints - 1);
  EXPECT_EQ(player().curUseTipCnt, 1);
  EXPECT_FALSE(Cells(TileState::TipSet).empty() && Cells(TileState::Right).empty())
      << "the hint placed a character";

  // Restart: after the confirmation the board is as it was at the start.
  driver.Tap("btnRestart");
  driver.Tap("重 来");
  driver.Wait(2);
  EXPECT_TRUE(Cells(TileState::TipSet).empty());
  EXPECT_EQ(player().finishScore, 0);
  EXPECT_GT(blocked(), 0);

  // Mid-play with a run of right idioms going.
  for (int i = 0; i < 4 && OpenCell(); ++i) FillRight();
  driver.Wait(0.6);
  Snap("level_mid_play");

  // Leaving for home and starting again brings the same board back.
  const auto before = Placed();
  ASSERT_FALSE(before.empty());
  driver.Wait(2);
  driver.Tap("btnHome");
  WaitForBoard();
  EXPECT_EQ(board().config().word, record.word);
  EXPECT_EQ(Placed(), before);

  // The rest, by taps, to the end: the barriers open as the idioms across them come right.
  for (int taps = 0; taps < 40 && Cells(TileState::Empty).size() > 1 && OpenCell(); ++taps) {
    FillRight();
    driver.Wait(0.3);
  }
  if (OpenCell()) FillRight();
  driver.Wait(0.5);
  Snap("level_end");
  playtest::Solve(driver);
  EXPECT_EQ(player().level, kLevel + 1) << "the pass advanced the player";
  ASSERT_TRUE(driver.WaitFor([] { return root().FindDescendant("FinishLayer") != nullptr; }, 10));
  driver.Tap("下一关");
  WaitForBoard();
  EXPECT_NE(board().config().word, record.word) << "the level-complete screen went on to the next level";
  driver.Wait(0.6);
  Snap("level_next");
  EXPECT_EQ(TakeFailures(), 0);
}

TEST_F(LevelPlay, APauseFollowedByAKillBringsTheSameBoardBack) {
  StartGame(kLevel);
  ASSERT_TRUE(driver.WaitFor([] { return PlayerData::Instance().hasHandled; }));
  const ConfFirst record = BarrierBoard();
  HandOver(record);
  WaitForBoard();
  FillRight();
  FillRight();
  driver.Wait(1);
  const auto before = Placed();
  ASSERT_FALSE(before.empty());

  Engine::Instance().SetPaused(true);
  driver.Frames();
  StartGame(0);  // the kill: nothing runs after the pause
  WaitForBoard();
  EXPECT_EQ(board().config().word, record.word);
  EXPECT_EQ(Placed(), before);
  EXPECT_EQ(TakeFailures(), 0);
}

}  // namespace
}  // namespace game
