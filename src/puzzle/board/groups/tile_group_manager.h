#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "config/tables/conf_first.h"
#include "framework/common.h"
#include "framework/json/json_codecs.h"
#include "puzzle/board/cells/tile_data.h"
#include "puzzle/board/groups/tile_actor_group.h"

namespace game {

class EventBus;
class TileActor;

enum class CheckState { Wait = 0, Check = 1, Ending = 2, End = 3 };

// The idioms of the board: which one the player works on, where the selection goes next, the judging of
// complete idioms, the freeing of blockers, and the end check that fires "game_finish".
//
// Level events: fires "game_current_group_change" (TileActorGroup*, null for none), "tile_right"
// (TileActor*), "group_right" (bool), "group_wrong", "game_ending", "game_finish", "group_manager_clean".
class TileGroupManager : public Object {
 public:
  // Once per board.
  void Init(Ref<EventBus> bus, const BoardGrid<Ref<TileActor>>* board, int boardWidth, int boardHeight);
  // Finds the idioms among the cells as they are set up; adds to what is there.
  void Setup(const ConfFirst& level);
  void MakeVerticalGroup(int x, int startY, int endY);
  void MakeHorizontalGroup(int y, int startX, int endX);

  TileActorGroup* currentGroup() const { return currentGroup_; }
  // Fires "game_current_group_change" on every assignment.
  void SetCurrentGroup(TileActorGroup* group);
  TileActorGroup* GetCurrentGroup() const { return currentGroup_; }
  void SelectGroup(TileActor* tile);
  TileActorGroup* SelectGroupInList(const std::vector<TileActorGroup*>& candidates) const;
  TileActor* FirstTile();
  TileActor* NextTile(TileActor* lastTile);

  // Judges the whole board after its cells changed.
  void UpdateGroups();
  // Advances the end check by that many seconds.
  void Step(float delta);
  void CheckEnd();
  void CheckLock();
  void SetState(CheckState newState);
  CheckState state() const { return state_; }

  TileActor* GetFirstNotCrossTile(const TileActorGroup& target) const;
  bool IsTileInNearGroup(const TileActor* tile, const TileActorGroup* originGroup,
                         const std::vector<TileActorGroup*>& nearGroups) const;
  bool IsAllGroupRight() const;
  int GetRightGroupCount() const;
  bool isOtherSystemFinished() const;
  const std::vector<std::unique_ptr<TileActorGroup>>& tileGroups() const { return tileGroups_; }
  std::vector<TileActorGroup*> GroupsContaining(const TileActor* tile) const;

  void Clean();

 private:
  void OnTileRight(const std::any& payload);
  void OnGroupRight(const std::any& payload);
  TileActor* At(int x, int y) const;
  void KeepIfIdiom(std::unique_ptr<TileActorGroup> group, const char* failure);

  Ref<EventBus> eventBus_;
  std::vector<std::unique_ptr<TileActorGroup>> tileGroups_;
  TileActorGroup* currentGroup_ = nullptr;
  const BoardGrid<Ref<TileActor>>* tiles_ = nullptr;
  int width_ = 9;
  int height_ = 9;
  std::vector<std::string> idioms_;
  float checkCD_ = 0;
  float endingCD_ = 0;
  CheckState state_ = CheckState::Wait;
};

}  // namespace game
