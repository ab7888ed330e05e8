#pragma once

#include "engine/core/math.h"

namespace game {

// The margins inside a list's content.
struct Padding : engine::Insets {
  float horizontal() const { return left + right; }
  float vertical() const { return top + bottom; }

  // In reading order along an axis.
  float before(int axis) const { return axis == 0 ? left : top; }
  float after(int axis) const { return axis == 0 ? right : bottom; }
  float both(int axis) const { return axis == 0 ? horizontal() : vertical(); }

  bool operator==(const Padding&) const = default;
};

}  // namespace game
