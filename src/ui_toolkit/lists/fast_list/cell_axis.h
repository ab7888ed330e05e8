#pragma once

#include "ui_toolkit/lists/fast_list/padding.h"

namespace game {

// How cells share one axis of the view.
enum class Placing {
  // One cell takes all the room between the paddings.
  Fill,
  // As many as fit, with the gaps widened so that they reach from padding to padding.
  Spread,
  // As many as fit, at the given gap.
  Packed,
  // At the given gap, running on out of the view.
  Running,
  // Each centred in one of the equal slots that the view is cut into. The paddings only limit their number.
  EvenSlots,
};

// What a layout asks for along one axis.
struct CellRule {
  Placing placing = Placing::Fill;
  float length = 0;
  float gap = 0;

  bool operator==(const CellRule&) const = default;
};

// Where the cells then lie, measured from the content's left or top edge.
struct CellAxis {
  static CellAxis LayOut(const CellRule& rule, engine::Vec2 viewSize, const Padding& padding, int axis);

  // In one view; at least 1.
  int count = 1;
  float length = 0;
  float gap = 0;
  // The first cell's leading edge.
  float start = 0;

  float pitch() const { return length + gap; }
  float Span(int cells) const { return pitch() * static_cast<float>(cells); }
  float CenterOf(int cell) const { return start + length / 2 + Span(cell); }
};

}  // namespace game
