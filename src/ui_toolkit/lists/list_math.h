#pragma once

#include <algorithm>
#include <cmath>

namespace game {

// Axis 0 is x and 1 is y. Lists run rightwards and downwards, so this is the sign of a step along one.
constexpr float ReadingDirection(int axis) { return axis == 0 ? 1.f : -1.f; }

// How many whole steps fit in a length, and how many it takes to cover it. A step of no length never fits,
// and a length that misses a multiple by a rounding error counts as that multiple.
inline int StepsWithin(float length, float step) {
  constexpr double kMost = 1 << 24;
  constexpr double kRoundingError = 1e-4;
  if (step <= 0) return 0;
  return static_cast<int>(
      std::clamp(std::floor(static_cast<double>(length) / step + kRoundingError), -kMost, kMost));
}
inline int StepsCovering(float length, float step) { return -StepsWithin(-length, step); }

constexpr int DivideRoundingUp(int count, int perGroup) { return (count + perGroup - 1) / perGroup; }

}  // namespace game
