#pragma once

#include "ui_toolkit/slots/slot_state.h"

namespace game::poem {

// How a slot of the poem is drawn.
using TileState = SlotState;

struct SlotFacts {
  bool lineCorrect = false;
  bool lineFinished = false;
  bool given = false;
  bool tipSet = false;
  bool filled = false;
  bool selected = false;
};

// The first that holds decides: a solved line, a given character, a full line that is wrong (every blank of
// it, so the player cannot tell which), an empty blank, a tip's character, the player's own.
constexpr TileState LookOf(const SlotFacts& slot) {
  if (slot.lineCorrect) return TileState::Right;
  if (slot.given) return TileState::Set;
  if (slot.lineFinished) return slot.selected ? TileState::WrongSelected : TileState::Wrong;
  if (!slot.filled) return slot.selected ? TileState::EmptySelected : TileState::Empty;
  if (slot.tipSet) return TileState::TipSet;
  return TileState::Fill;
}

// Only a blank that the player may empty or choose takes a tap.
constexpr bool TakesTap(TileState state) {
  return state == TileState::Empty || state == TileState::Fill || state == TileState::Wrong ||
         state == TileState::WrongSelected;
}

}  // namespace game::poem
