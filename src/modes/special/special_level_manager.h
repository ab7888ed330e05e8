#pragma once

#include <functional>
#include <memory>

#include "framework/common.h"
#include "modes/special/special_level_performance.h"

namespace game {

class EventBus;
class TileActorGroup;
class TilesManager;

// Owns the performer of the normal level under way. Bound once to the level screen's board and bus, it
// makes a new performer at every set-up of that board and passes it the board's progress. Other boards (the
// daily challenge's) raise the same global events; those never reach the performers.
class SpecialLevelManager : public Object {
 public:
  // Makes a performer for the bound board and bus.
  using Maker =
      std::function<std::unique_ptr<ISpecialLevelPerformanceBase>(Ref<TilesManager>, Ref<EventBus>)>;

  static SpecialLevelManager& Instance() { return Singleton<SpecialLevelManager>(); }
  ~SpecialLevelManager() override;

  // Only the first call binds; later ones are ignored.
  void Init(TilesManager& board, EventBus& bus);
  bool isInited() const { return isInited_; }

  // The beast's performer lives with the spring event; it registers here.
  void SetBossMaker(Maker maker) { bossMaker_ = std::move(maker); }

  // The handlers of the global events.
  void InitSpecialLevel();
  void StartSpecialLevel();
  void ClearAllSpecialItem();
  void OnFinishOneGroup(TileActorGroup& group);
  void SaveGame();

  // None before the first set-up after binding.
  ISpecialLevelPerformanceBase* performance() const { return performance_.get(); }

  Ref<TilesManager> tilesManager;
  Ref<EventBus> eventBus;

 private:
  // The event comes from the bound board.
  bool FromBoundBoard() const;
  std::unique_ptr<ISpecialLevelPerformanceBase> Choose(int recordMod);

  std::unique_ptr<ISpecialLevelPerformanceBase> performance_;
  Maker bossMaker_;
  bool isInited_ = false;
  // Between the bound board's start of a set-up and its end.
  bool loading_ = false;
};

}  // namespace game
