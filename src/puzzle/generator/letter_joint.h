#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "puzzle/generator/tile_create_data.h"

namespace game {

// Idioms of the generated boards have four characters.
constexpr int kIdiomLength = 4;
// One idiom, in reading order. Fixed in size, so that trying idioms allocates nothing.
using Idiom = std::array<char32_t, kIdiomLength>;

// One placed character, which two idioms may share. Its place in a crossing idiom counts from that idiom's
// lower left end: the character's index in a horizontal idiom, 3 minus it in a vertical one.
class LetterJoint {
 public:
  LetterJoint(int x, int y, char32_t letter);

  bool Available() const { return verticalAvailable || horizontalAvailable; }
  bool IsJointable() const;
  // Where an idiom across this joint would have it, or -1. Only the character's first occurrence is tried.
  int JointPlace(const Idiom& idiom) const;
  void CalculateAvailableFromMap(const TileCreateMap& map, int width, int height);
  bool CheckAvailableVertical(int place, const TileCreateMap& map, int width, int height) const;
  bool CheckAvailableHorizontal(int place, const TileCreateMap& map, int width, int height) const;

  int x;
  int y;
  // One bit for each idiom through this character.
  uint64_t mark = 0;
  bool shifted = false;
  char32_t letter;
  bool verticalAvailable = true;
  bool horizontalAvailable = true;
  std::array<bool, kIdiomLength> placeAvailable{true, true, true, true};

 private:
  // The run from (x, y) to (x + dx * 3, y + dy * 3) touches nothing but the joint's own idiom.
  bool Fits(int startX, int startY, int dx, int dy, const TileCreateMap& map, int width, int height) const;
};

// A placement to try: an idiom across a joint, or a first idiom that crosses nothing.
struct IdiomJoint {
  LetterJoint* letter = nullptr;
  int place = 0;
  Idiom words{};
};

}  // namespace game
