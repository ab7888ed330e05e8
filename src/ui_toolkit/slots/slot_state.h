#pragma once

namespace game {

// How a slot that the player fills is drawn, in the word modes that ask for missing characters: given, placed
// by a tip, empty or filled, wrong, right; the selected slot shows its frame.
enum class SlotState {
  Set = 0,
  TipSet = 1,
  Empty = 2,
  EmptySelected = 3,
  Fill = 4,
  Wrong = 5,
  WrongSelected = 6,
  Right = 7
};

}  // namespace game
