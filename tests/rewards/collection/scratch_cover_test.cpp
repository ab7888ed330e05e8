#include "rewards/collection/scratch/scratch_cover.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace game {
namespace {

// A 250 by 250 cover centred on the origin: cells of 10 units, the first at (-125, -125).
ScratchCover Cover() { return ScratchCover({0, 0}, {250, 250}); }

TEST(ScratchCover, CellsRunDownColumnsFromTheLowerLeftCorner) {
  const ScratchCover cover = Cover();
  EXPECT_EQ(cover.Position(0), Vec2(-125, -125));
  EXPECT_EQ(cover.Position(1), Vec2(-125, -115));
  EXPECT_EQ(cover.Position(25), Vec2(-115, -125));
  EXPECT_EQ(cover.Position(624), Vec2(115, 115));
}

TEST(ScratchCover, APointClearsEveryCellCloserThanFortyFiveUnitsOnce) {
  ScratchCover cover = Cover();
  const std::vector<int> gone = cover.ClearAround({-125, -125});
  for (int i = 0; i < ScratchCover::kCells; ++i) {
    const float away = (cover.Position(i) - Vec2(-125, -125)).length();
    EXPECT_EQ(cover.IsCleared(i), away < 45) << i;
  }
  // The corner cell and the cells at 40 along both edges, not those at 45 or beyond.
  EXPECT_TRUE(cover.IsCleared(4) && !cover.IsCleared(5) && cover.IsCleared(100) && !cover.IsCleared(125));
  EXPECT_EQ(cover.clearedCount(), static_cast<int>(gone.size()));
  EXPECT_TRUE(cover.ClearAround({-125, -125}).empty());
}

TEST(ScratchCover, AMoveIsRubbedAtAFifthHalfAndSevenTenthsOfTheWay) {
  EXPECT_THAT(ScratchCover::StepsBetween({0, 0}, {100, -50}),
              testing::ElementsAre(Vec2(20, -10), Vec2(50, -25), Vec2(70, -35)));
  EXPECT_THAT(ScratchCover::StepsBetween({3, 4}, {3, 4}), testing::Each(Vec2(3, 4)));
}

TEST(ScratchCover, ItOpensOnceWhenMoreThanFiveHundredCellsAreGone) {
  // Cells 100 apart, so that each point takes one.
  ScratchCover cover({0, 0}, {2500, 2500});
  for (int i = 0; i < 500; ++i) ASSERT_EQ(cover.ClearAround(cover.Position(i)).size(), 1u);
  EXPECT_FALSE(cover.TakeOpening());
  cover.ClearAround(cover.Position(500));
  EXPECT_TRUE(cover.TakeOpening());
  cover.ClearAround(cover.Position(501));
  EXPECT_FALSE(cover.TakeOpening());
}

}  // namespace
}  // namespace game
