#pragma once

#include "config/tables/conf_first.h"
#include "framework/common.h"

namespace game {

class EventBus;
class TileActorGroup;
class TilesManager;

// What a normal level does beyond its idioms: collect gold, drive off the beast, count lanterns. A plain
// instance is the performer of a plain level and does nothing. It lives from one set-up of the board to the
// next; its tasks end with it.
class ISpecialLevelPerformanceBase : public Object {
 public:
  ISpecialLevelPerformanceBase(SpecialLevelMod mode, Ref<TilesManager> board, Ref<EventBus> bus)
      : tilesManager(std::move(board)), eventBus(std::move(bus)), mod(mode) {}
  ~ISpecialLevelPerformanceBase() override { Retire(); }

  Ref<TilesManager> tilesManager;
  Ref<EventBus> eventBus;
  SpecialLevelMod mod;
  // Gold collected, hits on the beast or lanterns earned in this level.
  int curSpecialCount = 0;

  // Loads what was saved and announces the count; derived performers call it from their constructor.
  virtual void InitSpecialLevel() {}
  // The board is set up: the first item goes on it.
  virtual void StartSpecialLevel() {}
  // An idiom of the bound board has just turned right (also while a saved board is restored).
  virtual void OnFinishOneGroup(TileActorGroup& /*group*/) {}
  virtual void LoadSave() {}
  virtual void DoSave() {}
  // Stops listening to the level's bus.
  virtual void Dispose() {}
};

}  // namespace game
