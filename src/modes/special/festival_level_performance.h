#pragma once

#include "modes/special/special_level_performance.h"

namespace game {

class ISpecialItemBase;
class TileActor;

// A festival level: each cell earns one lantern the first time an idiom through it is completed, and the
// lantern flies to the toolbar's festival button. Nothing is kept: a resumed board counts its solved idioms
// again as it is restored.
//
// Level events fired: "on_festival_init" (int, 0) and "on_festival_fly_complete" (int, the count).
class FestivalLevelPerformance : public ISpecialLevelPerformanceBase {
 public:
  FestivalLevelPerformance(Ref<TilesManager> board, Ref<EventBus> bus);

  void InitSpecialLevel() override;
  void OnFinishOneGroup(TileActorGroup& group) override;

  // One lantern's pop, flight and landing.
  Task<> Fly(Ref<TileActor> tile);

 private:
  static void Bounce(const Ref<Node>& button, const Ref<ISpecialItemBase>& item);
};

}  // namespace game
