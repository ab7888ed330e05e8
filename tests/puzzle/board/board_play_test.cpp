#include <algorithm>

#include "board_fixture.h"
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

  TapCandidate("驾");
  EXPECT_FALSE(cell(6, 3).data->block);
  EXPECT_EQ(selected(), Cell(6, 3)) << "the nearest idiom with a blank left";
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

}  // namespace
}  // namespace test
