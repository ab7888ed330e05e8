/*
 * Chooses one performer for each level of the bound board and passes the game's events on to it. A
 * load starting on that board replaces the performer and sets loading_; the level-loaded event
 * then clears the special layer and starts the performer. Finished idioms are forwarded without
 * waiting for that start, so a performer must accept them while a saved board is being restored.
 */
#include "modes/special/special_level_manager.h"

#include "data/player_data.h"
#include "engine/core/log.h"
#include "framework/events/event_bus.h"
#include "framework/events/game_global.h"
#include "framework/util/common_utils.h"
#include "modes/special/festival_level_performance.h"
#include "modes/special/gold_level_performance.h"
#include "platform_bridge/analytics/track_util.h"
#include "puzzle/board/cells/tile_actor.h"
#include "puzzle/board/groups/tile_actor_group.h"
#include "puzzle/board/tiles_manager.h"
#include "puzzle/level/in_game.h"

namespace game {

SpecialLevelManager::~SpecialLevelManager() { Retire(); }

void SpecialLevelManager::Init(TilesManager& board, EventBus& bus) {
  // A second call keeps the first board and bus; going on would add the handlers twice.
  if (isInited_) return;
  tilesManager = board;
  eventBus = bus;
  GameEvents& events = Events();
  events.OnStartLoadLevel.Add(this, &SpecialLevelManager::InitSpecialLevel);
  events.OnLevelLoaded.Add(this, &SpecialLevelManager::StartSpecialLevel);
  events.OnFinishOneGroup.Add(this, &SpecialLevelManager::OnFinishOneGroup);
  events.SaveGame.Add(this, &SpecialLevelManager::SaveGame);
  isInited_ = true;
}

// The bound board is the one setting up only while its own flag says so; another board's set-up finds it
// set up.
bool SpecialLevelManager::FromBoundBoard() const { return tilesManager && !tilesManager->isSetuped; }

void SpecialLevelManager::InitSpecialLevel() {
  if (!FromBoundBoard()) return;
  loading_ = true;
  PlayerData& player = PlayerData::Instance();
  const int recordMod = player.GetCurSpecialLevelMod();
  // Dispose comes before the reset, so that a performer can take its handlers off the bus while it
  // still exists.
  if (performance_) performance_->Dispose();
  // The old performer goes first, so that its tasks end before the new one starts.
  performance_.reset();
  performance_ = Choose(recordMod);
  LogInfo("special level: the record reads mode {}, the level plays mode {}", recordMod,
          static_cast<int>(performance_->mod));
  TrackUtil::Track("special_level_start", {{"mod", static_cast<int>(performance_->mod)},
                                           {"isFirst", InGame::isFirstEnter()},
                                           {"lvl", player.level}});
}

std::unique_ptr<ISpecialLevelPerformanceBase> SpecialLevelManager::Choose(int recordMod) {
  PlayerData& player = PlayerData::Instance();
  // The order is the priority: with gold open and its countdown at 0, gold wins even on a boss
  // level. Without a bossMaker_ a boss level falls through to the cases below.
  if (player.IsGoldOpen() && player.GoldLevelCD() == 0)
    return std::make_unique<GoldLevelPerformance>(tilesManager, eventBus);
  if (bossMaker_ && player.IsBossOpen() && player.IsBossLevel()) return bossMaker_(tilesManager, eventBus);
  if (player.IsFestivalOpen() && recordMod == static_cast<int>(SpecialLevelMod::Festival) &&
      !player.IsFestivalComplete())
    return std::make_unique<FestivalLevelPerformance>(tilesManager, eventBus);
  // The plain performer stands in when no mode applies, because the caller reads the result's mode
  // straight away.
  return std::make_unique<ISpecialLevelPerformanceBase>(SpecialLevelMod::Normal, tilesManager, eventBus);
}

void SpecialLevelManager::StartSpecialLevel() {
  // Set only by a load of the bound board, so the end of another load does not start the performer
  // again.
  if (!loading_) return;
  loading_ = false;
  // Cleared before the start, since a performer may put its own show into the same node.
  ClearAllSpecialItem();
  if (performance_) performance_->StartSpecialLevel();
}

void SpecialLevelManager::ClearAllSpecialItem() {
  if (!tilesManager || !tilesManager->groupSpecial) return;
  CommonUtils::DestroyChildren(*tilesManager->groupSpecial);
}

void SpecialLevelManager::OnFinishOneGroup(TileActorGroup& group) {
  // The event is global and also brings idioms of other boards; the bus they carry tells them
  // apart.
  if (!performance_ || !eventBus || group.eventBus != eventBus) return;
  performance_->OnFinishOneGroup(group);
}

void SpecialLevelManager::SaveGame() {
  if (performance_) performance_->DoSave();
}

}  // namespace game
