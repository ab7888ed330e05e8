/*
 * Checks the sums that size and place the board's cells and the choice of a layout for the
 * candidates, on a manager that no scene holds. The test boards are one row and one column joined
 * at a corner, which is enough to span the wanted area.
 */
#include "puzzle/board/layout_manager.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// A 9 by 9 grid with these columns and rows in use.
TileDataGrid Used(int minX, int maxX, int minY, int maxY) {
  TileDataGrid grid(9, std::vector<TileDataPtr>(9));
  for (int x = 0; x < 9; ++x) {
    for (int y = 0; y < 9; ++y) {
      grid[x][y] = std::make_shared<TileData>();
      // The row runs along minY and the column along minX, so the outermost cells in use lie
      // exactly on the four limits.
      const bool inColumn = x >= minX && x <= maxX && y == minY;
      const bool inRow = y >= minY && y <= maxY && x == minX;
      if (inColumn || inRow) grid[x][y]->SetDefault("字");
    }
  }
  return grid;
}

TEST(LayoutManagerTest, SmallBoardsGetBiggerCellsAndShiftByOneCellAtMost) {
  LayoutManager layout;  // Not on a node: its sums need none.
  const struct {
    int minX, maxX, minY, maxY;
    float size, x, y;
  } cases[] = {
      {1, 7, 1, 7, 87, -391.5f, -706.5f}, {0, 6, 0, 6, 87, -304.5f, -619.5f},
      {2, 8, 2, 8, 87, -391.5f, -706.5f}, {0, 4, 1, 8, 76.5f, -306, -697.5f},
      {0, 8, 0, 4, 68, -306, -621},
  };
  // The longer side sets the size: 612 / 8 gives 76.5 and 612 / 9 gives 68, while 612 / 7 is held
  // at 87. Columns 1 to 7 shift the start by one cell, from -304.5 to -391.5, and columns 2 to 8
  // shift it no further.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.minX << ".." << c.maxX << " x " << c.minY << ".." << c.maxY);
    const TileLayoutInfo info = layout.GetTileLayout(Used(c.minX, c.maxX, c.minY, c.maxY), 9, 9);
    EXPECT_EQ(info, (TileLayoutInfo{-1, 9, c.x, c.y, c.size}));
  }
  TileDataGrid empty = Used(0, 0, 0, 0);
  empty[0][0]->SetNone();
  EXPECT_EQ(layout.GetTileLayout(empty, 9, 9).size, 87) << "an empty board counts as one cell";
}

TEST(LayoutManagerTest, TheCandidatesTakeTheFirstLayoutMeantForAsManyAndTheLastTakesAnyNumber) {
  LayoutManager layout;
  // The first number is the most candidates a layout serves, so 12 passes over 8 and takes 14. A 0
  // serves any number and therefore has to stand last.
  layout.answerLayouts = {{8, 8, 0, 0, 70}, {14, 7, 0, 0, 60}, {0, 10, 0, 0, 50}};
  EXPECT_EQ(layout.GetAnswerLayout(12).index, 14);
  EXPECT_EQ(layout.GetAnswerLayout(8).index, 8);
  EXPECT_EQ(layout.GetAnswerLayout(20).index, 0);
  layout.answerLayouts.pop_back();
  EXPECT_EQ(layout.GetAnswerLayout(20).index, 14) << "without a catch-all the widest serves";
}

}  // namespace
}  // namespace game
