/*
 * Keeps the placed idioms as a stack and rewrites the shared map from it after each change.
 * JointIdiom turns a choice into a layer, and Push attaches that layer under its own bit, while
 * Pop undoes the last one. Both then call Update, which lets the groups update against the map,
 * centres them and redraws. The pointers in jointList lead into the layers, so the list is emptied
 * whenever the stack changes.
 */
#include "puzzle/editor/tile_create_group_manager.h"

#include <algorithm>
#include <ranges>

#include "engine/core/log.h"
#include "engine/core/utf.h"

namespace game {

std::string IdiomText(const Idiom& idiom) {
  // The array has no terminating zero, so its length is passed along.
  return engine::ToUtf8(std::u32string_view(idiom.data(), idiom.size()));
}

TileCreateGroupManager::TileCreateGroupManager(TileCreateMap& map, int width, int height, uint64_t seed)
    : tileDatas(map), width(width), height(height), factory(seed ^ 0xED17), rd_(seed) {
  tempList.reserve(kPoolSize);
  jointList.reserve(20);
}

void TileCreateGroupManager::Init() { factory.Init(); }

void TileCreateGroupManager::Init(const ConfWordBank& bank) { factory.Init(bank); }

LetterJoint* TileCreateGroupManager::NewJoint(Layer& layer, int x, int y, char32_t letter) {
  // The layer owns the joint through a pointer, so the returned address stays good when the vector
  // grows or the layer is moved.
  return layer.joints.emplace_back(std::make_unique<LetterJoint>(x, y, letter)).get();
}

bool TileCreateGroupManager::JointIdiom(const IdiomJoint& idiomJoint) {
  const Idiom& words = idiomJoint.words;
  if (IsPlaced(words)) return false;
  Layer layer{TileCreateGroup({}, words, false), {}};
  TileCreateGroup::Joints& joints = layer.group.group;
  // A choice can outlive the layout it was made for, so its joint is sought by address in
  // jointList before it is read.
  LetterJoint* across = idiomJoint.letter;
  if (groups_.empty()) {
    for (int i = 0; i < kIdiomLength; ++i)
      joints[i] = NewJoint(layer, (width - 1) / 2 - 2 + i, (height - 1) / 2, words[i]);
  } else {
    // The joint must still be one of the layout's, free in the idiom's direction and at that place.
    if (!across || std::ranges::find(jointList, across) == jointList.end() ||
        across->JointPlace(words) != idiomJoint.place)
      return false;
    const int place = idiomJoint.place;
    layer.group.isVertical = across->verticalAvailable;
    for (int i = 0; i < kIdiomLength; ++i) {
      if (i == place) {
        joints[i] = across;
      } else if (layer.group.isVertical) {
        // A vertical idiom is stored from its lowest cell up, so its characters are taken last to
        // first. With place 1, words[3] goes to y - 1 and the shared joint stands for words[2].
        joints[i] = NewJoint(layer, across->x, across->y - place + i, words[kIdiomLength - 1 - i]);
      } else {
        joints[i] = NewJoint(layer, across->x - place + i, across->y, words[i]);
      }
    }
  }
  Push(std::move(layer));
  return true;
}

void TileCreateGroupManager::Push(Layer layer) {
  groups_.push_back(std::move(layer));
  groups_.back().group.attachData(tileDatas, mark);
  mark <<= 1;
  jointList.clear();
  Update();
}

void TileCreateGroupManager::Pop() {
  if (groups_.empty()) return;
  // The mark already names the next idiom's bit. With three idioms placed it is 8, and the top one
  // was attached with 4.
  mark >>= 1;
  groups_.back().group.dettachData(tileDatas, mark);
  groups_.pop_back();
  jointList.clear();
  Update();
}

void TileCreateGroupManager::Update() {
  for (Layer& layer : std::views::reverse(groups_)) layer.group.Update(tileDatas, width, height);
  ShiftCenter();
  Refresh();
}

void TileCreateGroupManager::ShiftCenter() {
  if (groups_.empty()) return;
  minX = minY = 10;
  maxX = maxY = 0;
  for (const Layer& layer : groups_) layer.group.Bounds(minX, maxX, minY, maxY);
  // On a board 9 wide, a layout in columns 0 to 3 gives 4 - 1 = 3 and moves to columns 3 to 6. A
  // second run then gives 0.
  const int dx = (width - 1) / 2 - (minX + maxX) / 2;
  const int dy = (height - 1) / 2 - (minY + maxY) / 2;
  engine::LogInfo("x bounds: {} {}", minX, maxX);
  engine::LogInfo("y bounds: {} {}", minY, maxY);
  engine::LogInfo("shift: {} {}", dx, dy);
  for (Layer& layer : groups_) layer.group.Shift(dx, dy);
}

void TileCreateGroupManager::Refresh() {
  // Shifting moves the joints and not the map, so old cells are wiped before the groups write
  // their new ones.
  for (auto& column : tileDatas) {
    for (TileCreateData& cell : column) cell.SetNone();
  }
  for (Layer& layer : std::views::reverse(groups_)) layer.group.refreshData(tileDatas);
}

void TileCreateGroupManager::TotalIdioms(std::vector<std::string>& outList) const {
  for (const Layer& layer : std::views::reverse(groups_)) outList.push_back(IdiomText(layer.group.words));
}

bool TileCreateGroupManager::IsPlaced(const Idiom& idiom) const {
  return std::ranges::any_of(groups_, [&](const Layer& layer) { return layer.group.words == idiom; });
}

}  // namespace game
