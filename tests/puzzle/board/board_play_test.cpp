/*
 * Plays whole levels the way a player does and checks cell states, the selection, the candidate
 * row and the events after each step. Most tests load the same three crossing idioms, so the
 * coordinates mean the same cells throughout. Tapped candidates go to the selected cell, which
 * makes the order of taps part of each scenario. The last two tests measure where the tip on
 * blocked cells lies, in world units from the screen's centre.
 */
#include <algorithm>

#include "board_fixture.h"
#include "engine/engine.h"
#include "puzzle/board/cells/tile_blocker.h"

namespace test {
namespace {

using game::TileState;
using testing::Contains;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

using BoardPlayTest = BoardTest;

int Count(const std::vector<std::string>& events, const std::string& name) {
  return static_cast<int>(std::ranges::count(events, name));
}

TEST_F(BoardPlayTest, APlayerSolvesTheLevelIdiomByIdiomAndTheBoardEnds) {
  Load(ThreeIdioms());
  EXPECT_EQ(selected(), Cell(2, 6)) << "the leftmost blank of the top row";
  EXPECT_THAT(row(), UnorderedElementsAre("马", "腾", "驾", "看", "花"));
  EXPECT_TRUE(cell(6, 3).data->block);
  Snap("board_fresh");
  TakeEvents();

  // No cell is tapped in this solve: each placement moves the selection to the next blank, from
  // (2, 6) to (4, 6), (4, 4), (6, 3) and (7, 3).
  TapCandidate("马");
  EXPECT_EQ(state(2, 6), TileState::Fill);
  EXPECT_EQ(selected(), Cell(4, 6)) << "the selection stays in the idiom";
  EXPECT_THAT(row(), UnorderedElementsAre("腾", "驾", "看", "花"));

  TapCandidate("腾");
  for (int x = 1; x <= 4; ++x) EXPECT_EQ(state(x, 6), TileState::Right) << x;
  std::vector<std::string> events = TakeEvents();
  EXPECT_EQ(Count(events, "tile_right"), 4);
  EXPECT_EQ(Count(events, "group_right"), 1);
  EXPECT_EQ(selected(), Cell(4, 4)) << "on into the idiom that crosses the solved one";
  EXPECT_TRUE(cell(6, 3).data->block) << "only an idiom through 雾 frees 看";

  // 驾 completes 腾云驾雾, whose last cell (4, 3) is also the first of 雾里看花; solving an idiom through
  // that shared cell frees 看.
  TapCandidate("驾");
  EXPECT_FALSE(cell(6, 3).data->block);
  EXPECT_EQ(selected(), Cell(6, 3)) << "the nearest idiom with a blank left";
  // The data is already unblocked, but the cell still shows its blocker half a second later, so
  // the two are checked apart.
  driver.Wait(0.5);
  EXPECT_TRUE(board().TileAt(6, 3)->showsBlocker());
  Snap("board_freed");

  TapCandidate("看");
  TakeEvents();
  TapCandidate("花");
  events = TakeEvents();
  EXPECT_THAT(events, Contains("game_ending"));
  EXPECT_EQ(Count(events, "game_finish"), 0) << "the end waits for the last punch";
  EXPECT_EQ(selected(), Cell(-1, -1));
  driver.Wait(1.6);
  EXPECT_THAT(TakeEvents(), ElementsAre("game_finish"));
}

TEST_F(BoardPlayTest, ALevelIsPlayedThroughWrongsTakeBacksAHintAndARestartToItsEnd) {
  Load(ThreeIdioms());
  // The selection starts on (2, 6), so 腾 lands in 马's cell and 马 in 腾's.
  TapCandidate("腾");
  TapCandidate("马");  // Wrong.
  TapCell(4, 6);       // Take 马 back.
  EXPECT_EQ(state(2, 6), TileState::Fill);
  // Taking 马 back left (4, 6) selected, so the hint goes there and needs 腾, which lies on (2, 6).
  // It is pulled from that cell, which then becomes the selection.
  board().MakeHint({0, -500}, false);
  driver.Wait(1);
  EXPECT_EQ(state(4, 6), TileState::TipSet) << "the hint moved 腾 out of 马's cell";
  EXPECT_EQ(selected(), Cell(2, 6));
  TapCandidate("马");
  EXPECT_EQ(state(4, 6), TileState::Right);
  TapCandidate("驾");
  EXPECT_FALSE(cell(6, 3).data->block);

  board().Restart();
  driver.Tap("btnOk");
  EXPECT_EQ(state(4, 6), TileState::Empty);
  TakeEvents();
  // In this order each character meets its own blank as the selection moves on, so no cell has to
  // be tapped.
  for (const char* word : {"马", "腾", "驾", "看", "花"}) TapCandidate(word);
  driver.Wait(2);
  EXPECT_THAT(TakeEvents(), Contains("game_finish"));
}

TEST_F(BoardPlayTest, AWrongIdiomShakesAndKeepsItsCellUntilItIsTakenBackOrReplaced) {
  Load(ThreeIdioms());
  TapCandidate("腾");
  TakeEvents();
  TapCandidate("马");
  EXPECT_EQ(state(2, 6), TileState::Wrong) << "a right character in a wrong idiom is wrong too";
  EXPECT_EQ(state(4, 6), TileState::Wrong);
  EXPECT_THAT(TakeEvents(), Contains("group_wrong"));
  EXPECT_EQ(selected(), Cell(4, 6)) << "the selection stays on the wrong cell";
  Snap("board_wrong");

  TapCandidate("驾");
  EXPECT_EQ(cell(4, 6).PlacedWord(), "驾") << "a candidate replaces the wrong one";
  EXPECT_THAT(row(), Contains("马"));
  EXPECT_THAT(TakeEvents(), Contains("group_wrong")) << "still complete, still wrong";

  // A tap on a filled cell returns its character to the row and selects the cell. With 腾 gone the
  // idiom has a gap, so 驾 falls back from Wrong to Fill.
  TapCell(2, 6);
  EXPECT_EQ(state(2, 6), TileState::Empty);
  EXPECT_EQ(state(4, 6), TileState::Fill) << "no longer part of a complete idiom";
  EXPECT_EQ(selected(), Cell(2, 6));
  EXPECT_THAT(row(), UnorderedElementsAre("马", "腾", "看", "花"));

  // 马 closes the idiom with 驾 still in (4, 6), so it stays wrong until 驾 is taken back and 腾 put
  // in.
  TapCandidate("马");
  TapCell(4, 6);
  TapCandidate("腾");
  EXPECT_EQ(state(2, 6), TileState::Right);
  EXPECT_EQ(state(4, 6), TileState::Right);
}

TEST_F(BoardPlayTest, AHintFliesToTheSelectedCellAndPlacesItsCharacterEvenFromAnotherCell) {
  Load(ThreeIdioms());
  TapCell(4, 6);
  TapCandidate("马");
  EXPECT_EQ(selected(), Cell(2, 6));
  TakeEvents();

  // The count of used hints grows even when the hint costs nothing.
  const int used = player().curUseTipCnt;
  board().MakeHint({0, -500}, /*cost=*/false);
  EXPECT_TRUE(board().isPerforming);
  driver.Wait(0.2);
  Snap("board_hint_flying");
  // Had this tap counted, 腾 in (2, 6) would have completed the idiom and turned (4, 6) to Wrong;
  // Fill shows that it was dropped.
  TapCandidate("腾");
  EXPECT_EQ(state(4, 6), TileState::Fill) << "taps wait for the hint to land";
  driver.Wait(1);
  EXPECT_EQ(state(2, 6), TileState::TipSet);
  EXPECT_EQ(cell(2, 6).PlacedWord(), "马");
  EXPECT_EQ(state(4, 6), TileState::Empty) << "the hint took its character from the wrong cell";
  EXPECT_EQ(player().curUseTipCnt, used + 1);
  EXPECT_EQ(selected(), Cell(4, 6));
  EXPECT_THAT(TakeEvents(), testing::IsSupersetOf({"tip_update", "game_tile_hint"}));
  EXPECT_FALSE(board().isPerforming);
}

TEST_F(BoardPlayTest, ARestartWhileAHintFliesEndsTheHintWithoutAFill) {
  Load(ThreeIdioms());
  board().MakeHint({0, -500}, false);
  driver.Wait(0.3);
  TakeEvents();
  // ReStartGame resets at once, without the dialog that Restart opens. The hint is still on its
  // way at 0.3 s.
  board().ReStartGame();
  driver.Wait(1);
  EXPECT_EQ(state(2, 6), TileState::Empty);
  EXPECT_FALSE(board().isPerforming);
  EXPECT_THAT(TakeEvents(), testing::Not(Contains("game_tile_hint")));
  EXPECT_EQ(root().FindDescendant("HintLand"), nullptr) << "no landing";
  TapCandidate("马");
  EXPECT_EQ(state(2, 6), TileState::Fill) << "taps work again";
}

TEST_F(BoardPlayTest, AHintThatCostsNeedsAHintInStock) {
  Load(ThreeIdioms());
  // An empty stock stops the hint, and the board must not be left performing, because taps are
  // ignored while it is.
  player().tipCnt = 0;
  board().MakeHint({0, -500}, /*cost=*/true);
  driver.Wait(1);
  EXPECT_EQ(state(2, 6), TileState::Empty);
  EXPECT_FALSE(board().isPerforming);

  player().tipCnt = 2;
  board().MakeHint({0, -500}, /*cost=*/true);
  driver.Wait(1);
  EXPECT_EQ(state(2, 6), TileState::TipSet);
  EXPECT_EQ(player().tipCnt, 1);
}

TEST_F(BoardPlayTest, TakingBackKeepsHintsAndRestartingAsksFirstThenStartsAfresh) {
  Load(ThreeIdioms());
  board().MakeHint({0, -500}, false);
  driver.Wait(1);
  TapCandidate("驾");
  EXPECT_EQ(state(4, 6), TileState::Wrong);
  TakeEvents();

  // Recall clears what the player placed but not the hint, so 马 stays out of the row; a confirmed
  // restart clears both.
  board().Recall();
  EXPECT_EQ(state(2, 6), TileState::TipSet);
  EXPECT_EQ(state(4, 6), TileState::Empty);
  EXPECT_THAT(TakeEvents(), Contains("game_recall"));
  EXPECT_THAT(row(), UnorderedElementsAre("腾", "驾", "看", "花"));

  board().Restart();
  driver.Tap("btnCancel");
  EXPECT_EQ(state(2, 6), TileState::TipSet) << "cancelled";
  board().Restart();
  driver.Tap("btnOk");
  EXPECT_THAT(TakeEvents(), testing::IsSupersetOf({"click_restart", "game_restart"}));
  EXPECT_EQ(state(2, 6), TileState::Empty);
  EXPECT_THAT(row(), UnorderedElementsAre("马", "腾", "驾", "看", "花"));
  EXPECT_EQ(selected(), Cell(2, 6));
  EXPECT_TRUE(cell(6, 3).data->block) << "blocked again";
  EXPECT_FALSE(board().showsBlockTip()) << "the tip on blocked cells shows once";
}

TEST_F(BoardPlayTest, ABlockedCellCannotBeChosenAndATapOnItTogglesItsTip) {
  Load(ThreeIdioms());
  EXPECT_TRUE(board().showsBlockTip()) << "the first level with a blocked cell explains it";
  TapCell(2, 6);
  EXPECT_FALSE(board().showsBlockTip()) << "any action hides it";
  TapCell(6, 3);
  EXPECT_TRUE(board().showsBlockTip());
  EXPECT_EQ(selected(), Cell(2, 6));
  TapCell(6, 3);
  EXPECT_FALSE(board().showsBlockTip());

  // The earlier board is gone, so the tip staying away shows that the note of having shown it
  // outlives the board.
  Rebuild();
  Load(ThreeIdioms());
  EXPECT_FALSE(board().showsBlockTip()) << "not again, even on a new board";
}

// The screen is 640 by 1136, measured from its centre; the head bar takes the top 112.
TEST_F(BoardPlayTest, TheTipOnABlockedCellStaysOnTheScreenAndOffTheCellAtEveryCorner) {
  // Marks the tip as already shown. Otherwise it would open on load, and the first tap below would
  // close it.
  engine::Engine::Instance().preferences().SetString("hasBlockTip", "true");
  const Cell corners[] = {{0, 8}, {8, 8}, {0, 0}, {8, 0}};
  for (const Cell& corner : corners) {
    SCOPED_TRACE(testing::Message() << corner.first << ", " << corner.second);
    const int row = corner.second;
    Rebuild();
    // The idioms fill columns 0 to 3 and 5 to 8; the empty column 4 keeps them from forming one
    // run.
    Load(MakeLevel({{"一心一意", 0, row}, {"画蛇添足", 5, row}}, {{0, row}, {8, row}}, {{0, row}, {8, row}}));
    TapCell(corner.first, row);
    driver.Wait(0.6);
    ASSERT_TRUE(board().showsBlockTip());
    if (corner == Cell{8, 8}) Snap("board_tip_top_right");
    const engine::Rect panel = board().node().FindDescendant("description")->worldBounds();
    const engine::Vec2 at = cell(corner.first, row).node().worldPosition();
    const engine::Vec2 arrow = board().node().FindDescendant("arrow")->worldPosition();
    EXPECT_GE(panel.min.x, -320);
    EXPECT_LE(panel.max.x, 320);
    EXPECT_LE(panel.max.y, 568 - 112) << "clear of the head bar";
    EXPECT_GE(panel.min.y, -568);
    EXPECT_FALSE(panel.Contains(at)) << "the cell it speaks of stays in sight";
    // y grows upwards, so a panel whose top edge is lower than the cell hangs below it. That is
    // expected on row 8, near the head bar, and the reverse on row 0.
    const bool below = panel.max.y < at.y;
    EXPECT_EQ(below, arrow.y < at.y) << "the arrow stands between the cell and the panel";
    EXPECT_EQ(below, row == 8);
  }
}

// The tip explains the blocked cells, so it may lie over them, but the cells that can be played stay in
// sight: here a blank two rows above the blocked cell and left of it, as on the boards where it first showed.
TEST_F(BoardPlayTest, TheTipOnABlockedCellLeavesTheCellsThatCanBePlayedInSight) {
  // The open blank is 心 at (2, 5) and the blocked one 风 at (4, 3). The tip opens on load, without
  // a tap.
  Load(MakeLevel({{"一心一意", 2, 6, true}, {"意气风发", 2, 3}}, {{2, 5}, {4, 3}}, {{4, 3}}));
  driver.Wait(0.6);
  ASSERT_TRUE(board().showsBlockTip());
  const engine::Rect panel = board().node().FindDescendant("description")->worldBounds();
  EXPECT_GE(panel.min.x, -320);
  EXPECT_LE(panel.max.x, 320);
  for (const auto& column : board().tiles) {
    for (const auto& tile : column) {
      // Positions without a character and blocked cells may be covered; the rest count, given
      // characters as well as blanks.
      if (!tile || tile->data->State() == game::TileState::None || tile->data->Block()) continue;
      // Growing by a negative amount shrinks the bounds, so a panel that only grazes a cell's edge
      // still passes.
      const engine::Rect seen = tile->node().worldBounds().Grown({-6, -6});
      EXPECT_TRUE(seen.Intersection(panel).empty()) << "the tip hides the cell " << tile->data->Word();
    }
  }
  Snap("board_tip_beside_open_cells");
}

}  // namespace
}  // namespace test
