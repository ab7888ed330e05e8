#pragma once

#include <algorithm>

namespace game {

// Which row of the yard a companion stands in. The first five stand in front and the next five behind; from
// the eleventh on they take turns, front first.
struct WifeRows {
  // Centre to centre in a yard that scrolls, and the most in one that does not.
  static constexpr float kStep = 72;
  // From the yard's edge to the nearest centre: half a figure, or half the empty place with its caption.
  static constexpr float kMargin = 50;

  // For the n-th companion (from 1), given the row that the one before would leave next.
  static bool InFront(int n, bool nextInFront) { return n < 11 ? n < 6 : nextInFront; }
  // The empty place stands where the next companion will, after `count` of them.
  static bool PlaceholderInFront(int count) { return count < 5 || (count >= 10 && count % 2 == 0); }
  // More than fit in the yard at once.
  static bool Scrolls(int count) { return count > 8; }
  // The step for rows of `front` and `back` places (the back row half a step in) that keeps every place
  // whole within `width`, unless the yard scrolls and so shows them all in turn.
  static float Step(int front, int back, float width, bool scrolls) {
    const float span = std::max({static_cast<float>(front - 1), static_cast<float>(back) - 0.5f, 0.f});
    if (scrolls || span == 0) return kStep;
    return std::min(kStep, (width - 2 * kMargin) / span);
  }
};

}  // namespace game
