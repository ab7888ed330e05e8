#pragma once

#include <array>
#include <vector>

#include "framework/common.h"

namespace game {

// The scratch card's cover: MaskX by MaskY cells over a rectangle, rubbed away around the points that a
// finger passes. It opens once more than kOpensAbove cells are gone.
class ScratchCover {
 public:
  static constexpr int MaskX = 25;
  static constexpr int MaskY = 25;
  static constexpr int kCells = MaskX * MaskY;
  static constexpr float kReach = 45;
  static constexpr int kOpensAbove = 500;

  // The rectangle by its centre and size, in the units of the cells' parent.
  ScratchCover(Vec2 centre, Vec2 size);

  // Cell i sits in column i / MaskY and row i % MaskY, by its lower left corner.
  Vec2 Position(int index) const { return positions_[static_cast<size_t>(index)]; }
  Vec2 cellSize() const { return cellSize_; }
  // A move is rubbed at three points on the way, all measured from where it began; a touch-down, whose
  // move has no length, at the point itself.
  static std::array<Vec2, 3> StepsBetween(Vec2 from, Vec2 to);

  // Clears the cells whose corner lies within reach; answers the ones that went.
  std::vector<int> ClearAround(Vec2 point);
  int clearedCount() const { return cleared_; }
  bool IsCleared(int index) const { return gone_[static_cast<size_t>(index)]; }
  // True exactly once: after the clearing that took the count past kOpensAbove.
  bool TakeOpening();

 private:
  std::array<Vec2, kCells> positions_;
  std::array<bool, kCells> gone_{};
  Vec2 cellSize_;
  int cleared_ = 0;
  bool opened_ = false;
};

}  // namespace game
