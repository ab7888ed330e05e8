#pragma once

#include "ui_toolkit/slots/slot_state.h"

namespace game {

// The looks of a slot of the chain row. Nothing stores one: it is worked out from the level each time.
using QuestionItemState = SlotState;

// What a slot's look depends on.
struct SlotFacts {
  bool rowFull = false;
  bool rowRight = false;
  bool isStart = false;
  bool isTipSet = false;
  bool filled = false;
  bool selected = false;
};

struct SlotLook {
  enum class Ground { Set, Fill };
  enum class Tint { Normal, Right, Wrong, Unchanged };
  enum class Text { StartTile, Placed, Empty };
  enum class Frame { None, Normal, Wrong };

  QuestionItemState state;
  Ground ground;
  Tint tint;
  Text text;
  Frame frame;
};

// A wrong row marks every slot the player filled, and the selection frame shows only while the row has room.
SlotLook LookOf(const SlotFacts& facts);

}  // namespace game
