/*
 * Works out whether and where another idiom may cross a placed character.
 * CalculateAvailableFromMap tries the four places with Fits and stores the answers, which
 * IsJointable and JointPlace read without looking at the map. The answers hold only for the map
 * they came from, so they must be worked out again when it changes.
 */
#include "puzzle/generator/letter_joint.h"

#include <algorithm>

namespace game {

LetterJoint::LetterJoint(int x, int y, char32_t letter) : x(x), y(y), letter(letter) {}

bool LetterJoint::IsJointable() const {
  return Available() && std::ranges::any_of(placeAvailable, [](bool fits) { return fits; });
}

int LetterJoint::JointPlace(const Idiom& idiom) const {
  if (!Available()) return -1;
  const auto index = std::ranges::find(idiom, letter) - idiom.begin();
  // A character that the idiom lacks leaves the index at 4.
  if (index >= kIdiomLength) return -1;
  // For a character at index 1, the place is 1 in a horizontal idiom and 3 - 1 = 2 in a vertical
  // one.
  const int place = verticalAvailable ? kIdiomLength - 1 - static_cast<int>(index) : static_cast<int>(index);
  return placeAvailable[place] ? place : -1;
}

void LetterJoint::CalculateAvailableFromMap(const TileCreateMap& map, int width, int height) {
  if (!Available()) return;
  for (int place = 0; place < kIdiomLength; ++place) {
    placeAvailable[place] = CheckAvailableVertical(place, map, width, height) ||
                            CheckAvailableHorizontal(place, map, width, height);
  }
}

bool LetterJoint::CheckAvailableVertical(int place, const TileCreateMap& map, int width, int height) const {
  return verticalAvailable && Fits(x, y - place, 0, 1, map, width, height);
}

bool LetterJoint::CheckAvailableHorizontal(int place, const TileCreateMap& map, int width, int height) const {
  return horizontalAvailable && Fits(x - place, y, 1, 0, map, width, height);
}

bool LetterJoint::Fits(int startX, int startY, int dx, int dy, const TileCreateMap& map, int width,
                       int height) const {
  const int endX = startX + dx * (kIdiomLength - 1), endY = startY + dy * (kIdiomLength - 1);
  if (startX < 0 || startY < 0 || endX >= width || endY >= height) return false;
  const auto empty = [&](int cx, int cy) {
    // Cells off the board count as empty, so an idiom may end at the edge.
    return cx < 0 || cy < 0 || cx >= width || cy >= height || !map[cx][cy].Occupied();
  };
  // Nothing just before the first character or just after the last.
  if (!empty(startX - dx, startY - dy) || !empty(endX + dx, endY + dy)) return false;
  // Along both sides, only the idiom that the joint already lies on.
  for (int i = std::max(startX - dy, 0); i <= std::min(endX + dy, width - 1); ++i) {
    // The ranges widen by one cell across the run only: a vertical run scans three columns by four
    // rows, cut at the board's edges.
    for (int j = std::max(startY - dx, 0); j <= std::min(endY + dx, height - 1); ++j) {
      if (i == x && j == y) continue;
      const uint64_t cell = map[i][j].mark;
      // A shared bit means that the cell lies on an idiom through this joint. For mark 2, a cell
      // marked 6 passes and one marked 4 fails.
      if (cell != 0 && (cell & mark) == 0) return false;
    }
  }
  return true;
}

}  // namespace game
