#include <algorithm>

#include "puzzle/board/cells/tile_actor.h"
#include "puzzle/board/groups/tile_group_manager.h"

// Where the selection goes after a cell has been filled, and what the special levels ask of the idioms.
namespace game {
namespace {

constexpr float kFarther = 101;

}  // namespace

TileActor* TileGroupManager::NextTile(TileActor* lastTile) {
  if (!lastTile) return FirstTile();
  // Stay in the idiom being worked on, as long as it has a cell that can take a character.
  if (currentGroup_ && !currentGroup_->IsCombo()) {
    if (TileActor* next = currentGroup_->FirstEmptyTile()) return next;
  }
  std::vector<TileActorGroup*> candidates = GroupsContaining(lastTile);
  std::erase_if(candidates, [](const TileActorGroup* group) { return group->EmptyCount() <= 0; });
  if (!candidates.empty()) {
    TileActorGroup* chosen = SelectGroupInList(candidates);
    SetCurrentGroup(chosen ? chosen : candidates.front());
    return currentGroup_->FirstEmptyTile();
  }
  // Without an idiom to measure from, the board's first waiting cell will do.
  if (!currentGroup_) return FirstTile();
  std::vector<TileActorGroup*> nearest;
  float best = kFarther;
  for (const auto& group : tileGroups_) {
    if (group->EmptyCount() <= 0) continue;
    const float distance = group->Distance(*currentGroup_);
    if (distance < best) {
      best = distance;
      nearest.assign(1, group.get());
    } else if (distance == best) {
      nearest.push_back(group.get());
    }
  }
  SetCurrentGroup(SelectGroupInList(nearest));
  return currentGroup_ ? currentGroup_->FirstEmptyTile() : nullptr;
}

TileActor* TileGroupManager::GetFirstNotCrossTile(const TileActorGroup& target) const {
  for (const Ref<TileActor>& tile : target.group) {
    const bool shared = std::ranges::any_of(tileGroups_, [&](const auto& group) {
      return group.get() != &target && group->Contains(tile.get());
    });
    if (!shared) return tile.get();
  }
  return nullptr;
}

bool TileGroupManager::IsTileInNearGroup(const TileActor* tile, const TileActorGroup* originGroup,
                                         const std::vector<TileActorGroup*>& nearGroups) const {
  return std::ranges::any_of(
      nearGroups, [&](const TileActorGroup* group) { return group != originGroup && group->Contains(tile); });
}

bool TileGroupManager::IsAllGroupRight() const {
  return !tileGroups_.empty() &&
         std::ranges::all_of(tileGroups_, [](const auto& group) { return group->IsRight(); });
}

int TileGroupManager::GetRightGroupCount() const {
  return static_cast<int>(
      std::ranges::count_if(tileGroups_, [](const auto& group) { return group->IsRight(); }));
}

}  // namespace game
