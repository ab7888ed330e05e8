#pragma once

#include <memory>
#include <string>
#include <vector>

namespace game {

// The numeric order matters: pending marks are merged by taking the larger one.
enum class TileState {
  Invalid = -1,  // As a pending mark: none.
  None = 0,      // Not part of the level; nothing is drawn.
  Set = 1,       // Given from the start.
  TipSet = 2,    // Filled by a hint.
  Empty = 3,     // Waiting for a character.
  Fill = 4,      // Filled by the player, not judged wrong.
  Wrong = 5,     // Filled by the player, in a complete idiom that is wrong.
  Right = 6,     // In an idiom judged right.
};

// The model of one board position.
class TileData {
 public:
  virtual ~TileData() = default;

  std::string word;  // Shown by a given cell, expected by a blank.
  TileState state = TileState::None;
  bool block = false;
  bool isDirty = true;
  int index = -1;  // A blank's index into the level's characters; nothing depends on it.

  TileState State() const { return state; }
  // Leaves the dirty flag alone.
  void SetState(TileState newState) { state = newState; }
  bool Block() const { return block; }
  void SetBlock(bool blocked) {
    block = blocked;
    isDirty = true;
  }
  const std::string& Word() const { return word; }
  bool IsDirty() const { return isDirty; }

  void SetDirty() { isDirty = true; }
  // The view has drawn it.
  void Solved() { isDirty = false; }
  void SetDefault(std::string given) {
    word = std::move(given);
    state = TileState::Set;
  }
  void SetToAnswer(std::string expected) {
    word = std::move(expected);
    state = TileState::Empty;
  }
  void SetNone() {
    word.clear();
    state = TileState::None;
    block = false;
    isDirty = true;
    index = -1;
  }
};

using TileDataPtr = std::shared_ptr<TileData>;
// Indexed [x][y], x from the left and y from the bottom.
template <class T>
using BoardGrid = std::vector<std::vector<T>>;
using TileDataGrid = BoardGrid<TileDataPtr>;

}  // namespace game
