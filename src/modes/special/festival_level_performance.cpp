/*
 * Counts the cells of completed idioms and reports the running count on the event bus. While the
 * board is still being set up the count is fired at once; on a running board Fly shows an item on
 * the cell, sends it to the festival button and fires the count as it lands. Bounce then scales
 * the button up and back and removes the item.
 */
#include "modes/special/festival_level_performance.h"

#include "engine/animation/tweens.h"
#include "framework/events/event_bus.h"
#include "modes/special/special_targets.h"
#include "puzzle/board/cells/special_item.h"
#include "puzzle/board/cells/tile_actor.h"
#include "puzzle/board/groups/tile_actor_group.h"
#include "puzzle/board/tiles_manager.h"

namespace game {
namespace {

constexpr int kFestival = static_cast<int>(SpecialLevelMod::Festival);
constexpr double kBeforeFlight = 0.1;
constexpr float kBounceScale = 1.2f;
constexpr float kBounceSeconds = 0.3f;

}  // namespace

FestivalLevelPerformance::FestivalLevelPerformance(Ref<TilesManager> board, Ref<EventBus> bus)
    : ISpecialLevelPerformanceBase(SpecialLevelMod::Festival, std::move(board), std::move(bus)) {
  InitSpecialLevel();
}

void FestivalLevelPerformance::InitSpecialLevel() {
  curSpecialCount = 0;
  if (eventBus) eventBus->FireEvent("on_festival_init", 0);
}

// A cell shared by two idioms counts once, for the one completed first.
void FestivalLevelPerformance::OnFinishOneGroup(TileActorGroup& group) {
  const bool restoring = !tilesManager || !tilesManager->isSetuped;
  for (const Ref<TileActor>& tile : group.GetTiles()) {
    // A cell that is already right was counted with an earlier idiom. Of two four-cell idioms
    // crossing in one cell, the first adds 4 and the second 3.
    if (!tile || tile->isRight) continue;
    curSpecialCount += 1;
    if (restoring) {
      if (eventBus) eventBus->FireEvent("on_festival_fly_complete", curSpecialCount);
    } else {
      Fly(tile);
    }
  }
}

Task<> FestivalLevelPerformance::Fly(Ref<TileActor> tile) {
  if (!tilesManager || !tile) co_return;
  const Ref<Node> button = SpecialButton(*tilesManager, kFestivalButton);
  const Vec2 target = SpecialTarget(*tilesManager, kFestivalButton);
  co_await tile->SpecialAppear(kFestival, nullptr);
  co_await Delay(kBeforeFlight);
  // The cell may be gone after the two waits, so it is tested again.
  if (!tile) co_return;
  // Held for the landing, so that this very item is removed even if the cell carries another by
  // then.
  const Ref<ISpecialItemBase> item = tile->specialItem();
  tile->SpecialFlyTo(kFestival, target, [self = Ref<FestivalLevelPerformance>(this), item, button] {
    if (!self) return;
    // The count is read on landing, not on launch: four cells counted together report 4 on each
    // landing.
    if (self->eventBus) self->eventBus->FireEvent("on_festival_fly_complete", self->curSpecialCount);
    Bounce(button, item);
  });
}

// On the button's own timeline, so that a restart in the middle still leaves it at its size.
void FestivalLevelPerformance::Bounce(const Ref<Node>& button, const Ref<ISpecialItemBase>& item) {
  const auto remove = [item] {
    if (item) item->Disappear();
  };
  // Without a button there is no timeline to wait for, so the item goes at once.
  if (!button) {
    remove();
    return;
  }
  Sequence(*button)
      .Append(ScaleTo(*button, kBounceScale, kBounceSeconds).SetEase(Ease::OutBack))
      .Append(ScaleTo(*button, 1, kBounceSeconds).SetEase(Ease::OutBack))
      .AppendCallback(remove);
}

}  // namespace game
