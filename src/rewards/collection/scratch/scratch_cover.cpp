/*
 * Tracks which cells of a scratch grid are rubbed away and reports once when enough are gone. The
 * constructor fixes the cell corners, StepsBetween turns a move into points, ClearAround marks and
 * counts the cells near a point, and TakeOpening reads that count.
 */
#include "rewards/collection/scratch/scratch_cover.h"

namespace game {

ScratchCover::ScratchCover(Vec2 centre, Vec2 size) : cellSize_{size.x / MaskX, size.y / MaskY} {
  const Vec2 start = centre - size / 2;
  for (int i = 0; i < kCells; ++i) {
    // Cells run column by column: index 27 is column 1, row 2.
    const int column = i / MaskY;
    const int row = i % MaskY;
    positions_[static_cast<size_t>(i)] = {start.x + cellSize_.x * static_cast<float>(column),
                                          start.y + cellSize_.y * static_cast<float>(row)};
  }
}

std::array<Vec2, 3> ScratchCover::StepsBetween(Vec2 from, Vec2 to) {
  const Vec2 move = to - from;
  return {from + move * 0.2f, from + move * 0.5f, from + move * 0.7f};
}

std::vector<int> ScratchCover::ClearAround(Vec2 point) {
  std::vector<int> gone;
  for (int i = 0; i < kCells; ++i) {
    const size_t at = static_cast<size_t>(i);
    // Cells already gone are skipped, so none is counted or returned twice; a corner exactly 45
    // units away stays covered.
    if (gone_[at] || (positions_[at] - point).length() >= kReach) continue;
    gone_[at] = true;
    gone.push_back(i);
  }
  cleared_ += static_cast<int>(gone.size());
  return gone;
}

bool ScratchCover::TakeOpening() {
  // A count of 500 still answers false; 501 opens it.
  if (opened_ || cleared_ <= kOpensAbove) return false;
  opened_ = true;
  return true;
}

}  // namespace game
