#pragma once

#include <array>
#include <string>
#include <vector>

#include "puzzle/generator/letter_joint.h"

namespace game {

// One placed idiom. Its joints run left to right, or bottom to top: a vertical idiom's list starts at its
// last character.
class TileCreateGroup {
 public:
  using Joints = std::array<LetterJoint*, kIdiomLength>;

  TileCreateGroup(Joints group, const Idiom& words, bool isVertical);

  int Count() const { return kIdiomLength; }
  void Update(const TileCreateMap& map, int width, int height);
  void attachData(TileCreateMap& map, uint64_t bit);
  void dettachData(TileCreateMap& map, uint64_t bit);
  void refreshData(TileCreateMap& map);
  void Bounds(int& minX, int& maxX, int& minY, int& maxY) const;
  void Shift(int dx, int dy);
  void TakeJoints(std::vector<LetterJoint*>& list) const;
  void MarkCross(TileCreateMap& map) const;
  void Block(TileCreateMap& map) const;
  void Unblock(TileCreateMap& map) const;
  // Gives the idiom's first crossing cell; false when it has none or it is given already.
  bool TipCross(TileCreateMap& map) const;
  // Gives its least shared cell while the idiom has at most two given and the cell crosses nothing.
  bool TipOneNotCross(TileCreateMap& map) const;
  // Gives the cell of joint `index` when the idiom has no given cell.
  bool MakeSureOneTip(TileCreateMap& map, int index) const;
  int GetCurTipCnt(const TileCreateMap& map) const;

  TileCreateData& Cell(TileCreateMap& map, int index) const { return map[group[index]->x][group[index]->y]; }
  const TileCreateData& Cell(const TileCreateMap& map, int index) const {
    return map[group[index]->x][group[index]->y];
  }

  Joints group;
  bool isVertical;
  Idiom words;

 private:
  void SetBlock(TileCreateMap& map, bool block) const;
};

}  // namespace game
