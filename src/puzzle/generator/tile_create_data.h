#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace game {

// What a cell of the construction map is: empty, given, or a blank.
enum class CreateState { None = 0, Set = 1, Empty = 3 };

// One cell of the construction map.
struct TileCreateData {
  char32_t word = 0;
  CreateState state = CreateState::None;
  bool block = false;
  bool isDirty = true;
  int index = -1;
  // The bits of the idioms through the cell; 0 for an empty one.
  uint64_t mark = 0;
  // The idioms through the cell, counted while finishing.
  int cross = 0;

  bool Occupied() const { return mark != 0; }
  void SetNone() { *this = TileCreateData(); }
};

constexpr int kBoardSide = 9;
// Indexed [x][y]: x from the left, y from the bottom.
using TileCreateMap = std::array<std::array<TileCreateData, kBoardSide>, kBoardSide>;

}  // namespace game
