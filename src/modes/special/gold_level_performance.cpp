#include "modes/special/gold_level_performance.h"

#include "data/player_data.h"
#include "engine/core/log.h"
#include "framework/events/event_bus.h"
#include "modes/special/level_count_save.h"
#include "modes/special/special_targets.h"
#include "puzzle/board/cells/special_item.h"
#include "puzzle/board/cells/tile_actor.h"
#include "puzzle/board/tiles_manager.h"

namespace game {
namespace {

constexpr int kGold = static_cast<int>(SpecialLevelMod::Diamond);
constexpr double kShowAfterLanding = 0.5;

}  // namespace

GoldLevelPerformance::GoldLevelPerformance(Ref<TilesManager> board, Ref<EventBus> bus)
    : ISpecialLevelPerformanceBase(SpecialLevelMod::Diamond, std::move(board), std::move(bus)),
      level_(PlayerData::Instance().level) {
  InitSpecialLevel();
}

void GoldLevelPerformance::InitSpecialLevel() {
  LoadSave();
  if (eventBus) eventBus->FireEvent("on_gold_init", curSpecialCount);
}

void GoldLevelPerformance::LoadSave() {
  curSpecialCount = LoadLevelCount(kSaveKey, PlayerData::Instance().level);
}

void GoldLevelPerformance::DoSave() {
  const int level = PlayerData::Instance().level;
  // After the pass the count has been paid out; kept, it would be paid again on the next level.
  if (level != level_) return;
  SaveLevelCount(kSaveKey, curSpecialCount, level);
}

// A board that starts on a finished idiom, or on none, gets its ingot once the player turns to an open one.
void GoldLevelPerformance::StartSpecialLevel() {
  if (!tilesManager) return;
  TileActorGroup* current = tilesManager->groupManager.GetCurrentGroup();
  currentSpecialGroup = current && !current->IsRight() ? current : nullptr;
  if (eventBus) {
    eventBus->RegisterEvent("game_current_group_change", this, &GoldLevelPerformance::OnCurrentGroupChange);
    eventBus->RegisterEvent("game_restart", this, &GoldLevelPerformance::OnRestart);
  }
  SetCurSpecialGroup(nullptr);
}

void GoldLevelPerformance::Dispose() {
  if (!eventBus) return;
  eventBus->UnregisterEvent("game_current_group_change", this, &GoldLevelPerformance::OnCurrentGroupChange);
  eventBus->UnregisterEvent("game_restart", this, &GoldLevelPerformance::OnRestart);
}

// The restarted board hands out every ingot again, so the ones collected so far must not be paid as well.
// Heard before the board sets up again, so the next performer already finds the count at 0.
void GoldLevelPerformance::OnRestart() {
  curSpecialCount = 0;
  DoSave();
}

bool GoldLevelPerformance::CheckIsAllRight() const {
  return tilesManager && tilesManager->groupManager.IsAllGroupRight();
}

// An idiom whose every cell is shared still carries the ingot, on its first cell.
void GoldLevelPerformance::SetCurSpecialGroup(Ref<ISpecialItemBase> lastSpecialItem) {
  if (!currentSpecialGroup || CheckIsAllRight()) return;
  TileActor* tile = tilesManager->groupManager.GetFirstNotCrossTile(*currentSpecialGroup);
  if (!tile && !currentSpecialGroup->group.empty()) tile = currentSpecialGroup->group.front().get();
  curSpecialTile = tile;
  if (tile) tile->SpecialAppear(kGold, std::move(lastSpecialItem));
}

bool GoldLevelPerformance::OnBoard(const TileActorGroup* group) const {
  if (!group || !tilesManager) return false;
  const auto& groups = tilesManager->groupManager.tileGroups();
  return std::ranges::any_of(groups, [group](const auto& each) { return each.get() == group; });
}

// None comes while the board picks its next idiom and when it is cleaned: the ingot stays, and one whose
// idiom was cleaned away is forgotten. It moves only from a solved idiom, and only to an open one, so that it
// can always still be collected.
void GoldLevelPerformance::OnCurrentGroupChange(const std::any& payload) {
  if (currentSpecialGroup && !OnBoard(currentSpecialGroup)) {
    currentSpecialGroup = nullptr;
    curSpecialTile = nullptr;
  }
  auto* const* next = std::any_cast<TileActorGroup*>(&payload);
  TileActorGroup* group = next ? *next : nullptr;
  if (!group || group == currentSpecialGroup || group->IsRight()) return;
  if (currentSpecialGroup && !currentSpecialGroup->IsRight()) return;
  currentSpecialGroup = group;
  SetCurSpecialGroup(nullptr);
}

void GoldLevelPerformance::OnFinishOneGroup(TileActorGroup& group) {
  if (&group != currentSpecialGroup || !tilesManager) return;
  const Ref<TileActor> tile = curSpecialTile;
  curSpecialCount += 1;
  tilesManager->groupManager.SetCurrentGroup(currentSpecialGroup);
  if (!tile) return;
  const Ref<ISpecialItemBase> item = tile->specialItem();
  const Vec2 target = SpecialTarget(*tilesManager, kGoldButton);
  const int count = curSpecialCount;
  tile->SpecialFlyTo(kGold, target, [self = Ref<GoldLevelPerformance>(this), item, count] {
    if (!self) return;
    if (self->eventBus) self->eventBus->FireEvent("on_gold_fly_complete", count);
    self->AfterLanding(item);
  });
}

// The landed ingot goes, not whatever the cell carries by then: the next ingot may already sit there.
Task<> GoldLevelPerformance::AfterLanding(Ref<ISpecialItemBase> item) {
  co_await Delay(kShowAfterLanding);
  if (item) co_await item->Disappear();
}

}  // namespace game
