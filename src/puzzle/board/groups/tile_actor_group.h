#pragma once

#include <string>
#include <vector>

#include "framework/common.h"

namespace game {

class EventBus;
class TileActor;

// One idiom on the board: its cells in reading order, left to right or top to bottom.
class TileActorGroup {
 public:
  explicit TileActorGroup(Ref<EventBus> bus) : eventBus(std::move(bus)) {}

  std::vector<Ref<TileActor>> group;
  Ref<EventBus> eventBus;
  // The idiom's centre in cells.
  float x = 0;
  float y = 0;
  // Reported right; it is never reported again.
  bool hasShowed = false;
  // Carried by "group_right"; the board never sets it.
  bool _isByTip = false;

  void AddTile(TileActor& tile) { group.emplace_back(tile); }
  // Every cell shows a character.
  bool IsCombo() const;
  std::string Words() const;
  // Every cell holds its own character.
  bool IsRight() const;
  bool Contains(const TileActor* tile) const;
  // The others free their blockers outwards from the tile, 0.1 s apart.
  void UnBlock(const TileActor& tile);
  // 0 for crossing idioms, else the distance of the centres along the axes.
  float Distance(const TileActorGroup& other) const;
  // 0 while a cell is blocked, else the cells still waiting.
  int EmptyCount() const;
  // The cells judged right.
  int FillCount() const;
  TileActor* FirstEmptyTile() const;
  int FirstEmptyIndex() const;
  void UpdateMark();
  // Reports a complete idiom right or wrong.
  void UpdateAct();
  const std::vector<Ref<TileActor>>& GetTiles() const { return group; }
  int IndexOf(const TileActor* tile) const;
};

}  // namespace game
