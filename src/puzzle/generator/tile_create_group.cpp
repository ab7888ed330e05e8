/*
 * Writes one idiom's four joints onto the construction map, takes them off again, moves them, and
 * picks which of its cells are given. Crossing idioms share joints, so each idiom has its own bit
 * in a joint's mark, and a cell is emptied only when its last bit goes. The tip methods read the
 * cross counts, so MarkCross has to run for the idioms of the board before TipCross or
 * TipOneNotCross.
 */
#include "puzzle/generator/tile_create_group.h"

#include <algorithm>

namespace game {

TileCreateGroup::TileCreateGroup(Joints group, const Idiom& words, bool isVertical)
    : group(group), isVertical(isVertical), words(words) {}

void TileCreateGroup::Update(const TileCreateMap& map, int width, int height) {
  for (LetterJoint* joint : group) joint->CalculateAvailableFromMap(map, width, height);
}

void TileCreateGroup::attachData(TileCreateMap& map, uint64_t bit) {
  for (LetterJoint* joint : group) {
    joint->mark |= bit;
    TileCreateData& cell = map[joint->x][joint->y];
    cell.mark = joint->mark;
    cell.word = joint->letter;
    cell.state = CreateState::Set;
    (isVertical ? joint->verticalAvailable : joint->horizontalAvailable) = false;
  }
}

void TileCreateGroup::dettachData(TileCreateMap& map, uint64_t bit) {
  for (LetterJoint* joint : group) {
    joint->mark &= ~bit;
    TileCreateData& cell = map[joint->x][joint->y];
    cell.mark = joint->mark;
    // Another idiom may still need the letter: removing bit 4 from mark 6 leaves 2 and the cell
    // stays, while removing it from mark 4 leaves 0 and resets the whole cell.
    if (cell.mark == 0) cell.SetNone();
    (isVertical ? joint->verticalAvailable : joint->horizontalAvailable) = true;
  }
}

void TileCreateGroup::refreshData(TileCreateMap& map) {
  for (LetterJoint* joint : group) {
    joint->shifted = false;
    TileCreateData& cell = map[joint->x][joint->y];
    cell.mark = joint->mark;
    cell.word = joint->letter;
    cell.state = CreateState::Empty;
  }
}

// Only widens the caller's values, so they carry over from group to group and must start with the
// minimums high and the maximums low.
void TileCreateGroup::Bounds(int& minX, int& maxX, int& minY, int& maxY) const {
  for (const LetterJoint* joint : group) {
    minX = std::min(minX, joint->x);
    maxX = std::max(maxX, joint->x);
    minY = std::min(minY, joint->y);
    maxY = std::max(maxY, joint->y);
  }
}

void TileCreateGroup::Shift(int dx, int dy) {
  for (LetterJoint* joint : group) {
    // A joint shared by two idioms must move once, not twice. refreshData clears the flag, so
    // shift all the groups before refreshing any of them.
    if (joint->shifted) continue;
    joint->x += dx;
    joint->y += dy;
    joint->shifted = true;
  }
}

void TileCreateGroup::TakeJoints(std::vector<LetterJoint*>& list) const {
  for (LetterJoint* joint : group) {
    if (joint->IsJointable()) list.push_back(joint);
  }
}

void TileCreateGroup::MarkCross(TileCreateMap& map) const {
  for (int i = 0; i < kIdiomLength; ++i) ++Cell(map, i).cross;
}

void TileCreateGroup::Block(TileCreateMap& map) const { SetBlock(map, true); }
void TileCreateGroup::Unblock(TileCreateMap& map) const { SetBlock(map, false); }

void TileCreateGroup::SetBlock(TileCreateMap& map, bool block) const {
  for (int i = 0; i < kIdiomLength; ++i) {
    Cell(map, i).block = block;
    Cell(map, i).isDirty = true;
  }
}

bool TileCreateGroup::TipCross(TileCreateMap& map) const {
  for (int i = 0; i < kIdiomLength; ++i) {
    TileCreateData& cell = Cell(map, i);
    // Only the first crossing counts: with crosses 1, 2, 1, 2 the second cell is given, and
    // another call returns false without trying the fourth.
    if (cell.cross < 2) continue;
    if (cell.state == CreateState::Set) return false;
    cell.state = CreateState::Set;
    return true;
  }
  return false;
}

bool TileCreateGroup::TipOneNotCross(TileCreateMap& map) const {
  TileCreateData* least = nullptr;
  for (int i = 0; i < kIdiomLength; ++i) {
    TileCreateData& cell = Cell(map, i);
    // The strict comparison keeps the earliest cell among equals.
    if (cell.state != CreateState::Set && (!least || cell.cross < least->cross)) least = &cell;
  }
  if (!least || GetCurTipCnt(map) > 2 || least->cross > 1) return false;
  least->state = CreateState::Set;
  return true;
}

bool TileCreateGroup::MakeSureOneTip(TileCreateMap& map, int index) const {
  if (GetCurTipCnt(map) > 0) return false;
  Cell(map, index).state = CreateState::Set;
  return true;
}

int TileCreateGroup::GetCurTipCnt(const TileCreateMap& map) const {
  return static_cast<int>(std::ranges::count_if(
      group, [&](const LetterJoint* joint) { return map[joint->x][joint->y].state == CreateState::Set; }));
}

}  // namespace game
