#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "puzzle/generator/tile_create_group.h"
#include "puzzle/generator/words_factory.h"

namespace game {

struct ConfWordBank;

// The idioms that a player has laid on the editor's board, the last one on top, and the choices offered for
// the next one. After every change the layout is centred and the map is written again from the idioms.
// An idiom as text.
std::string IdiomText(const Idiom& idiom);

class TileCreateGroupManager {
 public:
  // At most this many crossing idioms are gathered before the choices are drawn from them.
  static constexpr int kPoolSize = 200;

  TileCreateGroupManager(TileCreateMap& map, int width, int height, uint64_t seed);

  // Takes the pools of the idiom table.
  void Init();
  void Init(const ConfWordBank& bank);

  // Lays the idiom across its joint, or as the first one when nothing is placed. False, changing nothing, for
  // a choice that no longer fits the layout.
  bool JointIdiom(const IdiomJoint& idiomJoint);
  // Takes away the last idiom placed; nothing when none is.
  void Pop();
  void Update();
  void ShiftCenter();
  void Refresh();
  // Appends up to `count` choices: easy idioms to begin with, then idioms that cross the layout, those not
  // offered before first.
  void GenerateIdioms(int count, std::vector<IdiomJoint>& outList);
  // The placed idioms, the last placed first.
  void TotalIdioms(std::vector<std::string>& outList) const;

  int Count() const { return static_cast<int>(groups_.size()); }
  const TileCreateGroup& Top() const { return groups_.back().group; }
  bool IsPlaced(const Idiom& idiom) const;

  TileCreateMap& tileDatas;
  int width;
  int height;
  // The bit of the next idiom placed.
  uint64_t mark = 1;
  WordsFactory factory;
  // Crossing choices gathered for the next draw.
  std::vector<IdiomJoint> tempList;
  // The joints of the layout that can take a crossing idiom.
  std::vector<LetterJoint*> jointList;
  int minX = 0, minY = 0, maxX = 0, maxY = 0;

 private:
  // A placed idiom, with the joints it brought; the one it crosses belongs to an idiom below it.
  struct Layer {
    TileCreateGroup group;
    std::vector<std::unique_ptr<LetterJoint>> joints;
  };

  LetterJoint* NewJoint(Layer& layer, int x, int y, char32_t letter);
  void Push(Layer layer);
  void GatherCrossings(int count, const std::set<Idiom>& offered, bool offeredOnes);
  void Draw(int count, std::vector<IdiomJoint>& outList);

  // The first placed at the front, the top at the back.
  std::vector<Layer> groups_;
  engine::Random rd_;
};

}  // namespace game
