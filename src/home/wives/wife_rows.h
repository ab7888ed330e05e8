#pragma once

namespace game {

// Which row of the yard a companion stands in. The first five stand in front and the next five behind; from
// the eleventh on they take turns, front first.
struct WifeRows {
  // For the n-th companion (from 1), given the row that the one before would leave next.
  static bool InFront(int n, bool nextInFront) { return n < 11 ? n < 6 : nextInFront; }
  // The empty place stands where the next companion will, after `count` of them.
  static bool PlaceholderInFront(int count) { return count < 5 || (count >= 10 && count % 2 == 0); }
  // More than fit in the yard at once.
  static bool Scrolls(int count) { return count > 8; }
};

}  // namespace game
