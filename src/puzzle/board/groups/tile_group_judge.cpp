#include "engine/core/log.h"
#include "framework/events/event_bus.h"
#include "framework/events/game_global.h"
#include "puzzle/board/board_links.h"
#include "puzzle/board/cells/tile_actor.h"
#include "puzzle/board/groups/tile_group_manager.h"

// Judging the idioms, freeing blockers, and the end check that ends the level.
namespace game {
namespace {

constexpr float kCheckSeconds = 1;
constexpr float kEndingSeconds = 0.5f;

}  // namespace

void TileGroupManager::UpdateGroups() {
  // Reporting may run the handlers of other features, so walk a copy of the list.
  std::vector<TileActorGroup*> groups;
  groups.reserve(tileGroups_.size());
  for (const auto& group : tileGroups_) groups.push_back(group.get());
  for (TileActorGroup* group : groups) group->UpdateMark();
  for (int x = 0; x < width_; ++x) {
    for (int y = 0; y < height_; ++y) {
      At(x, y)->ApplyMark();
      At(x, y)->data->SetDirty();
    }
  }
  for (TileActorGroup* group : groups) group->UpdateAct();
}

void TileGroupManager::OnTileRight(const std::any& payload) {
  auto* const* tile = std::any_cast<TileActor*>(&payload);
  if (!tile || !*tile) return;
  for (TileActorGroup* group : GroupsContaining(*tile)) group->UnBlock(**tile);
}

void TileGroupManager::OnGroupRight(const std::any&) {
  if (state_ == CheckState::End) return;
  CheckLock();
  checkCD_ = kCheckSeconds;
  state_ = CheckState::Check;
}

void TileGroupManager::CheckLock() {
  if (IsAllGroupRight()) eventBus_->FireEvent("game_ending");
}

void TileGroupManager::Step(float delta) {
  if (state_ == CheckState::Check) {
    checkCD_ -= delta;
    if (checkCD_ < 0) CheckEnd();
  } else if (state_ == CheckState::Ending) {
    endingCD_ -= delta;
    if (endingCD_ < 0) SetState(CheckState::End);
  }
}

void TileGroupManager::CheckEnd() {
  // While another part of the level is still showing, check again next frame.
  if (!isOtherSystemFinished()) return;
  if (!IsAllGroupRight()) {
    state_ = CheckState::Wait;
  } else if (state_ != CheckState::Ending) {
    endingCD_ = kEndingSeconds;
    state_ = CheckState::Ending;
  }
}

void TileGroupManager::SetState(CheckState newState) {
  if (newState == state_) return;
  if (newState == CheckState::Ending) endingCD_ = kEndingSeconds;
  // Set first: the finish road may well step the board again.
  state_ = newState;
  if (newState == CheckState::End) eventBus_->FireEvent("game_finish");
}

bool TileGroupManager::isOtherSystemFinished() const {
  const auto& showing = BoardLinks::Instance().bossEndShowing;
  return !showing || !showing();
}

void TileGroupManager::Clean() {
  tileGroups_.clear();
  SetCurrentGroup(nullptr);
  Events().OnGroupManagerClean.Raise();
  if (eventBus_) eventBus_->FireEvent("group_manager_clean");
}

}  // namespace game
