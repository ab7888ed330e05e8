#pragma once

#include <any>

#include "modes/special/level_count_save.h"
#include "modes/special/special_level_performance.h"

namespace game {

class ISpecialItemBase;
class TileActor;

// A gold level: one ingot sits on one idiom at a time. Completing that idiom sends the ingot to the toolbar's
// gold button and puts the next one on the idiom the player turns to. The count of an unfinished level
// survives leaving it, but not a restart of the level.
//
// Level events fired: "on_gold_init" and "on_gold_fly_complete" (int, the count). Heard:
// "game_current_group_change", "game_restart".
class GoldLevelPerformance : public ISpecialLevelPerformanceBase {
 public:
  static constexpr char kSaveKey[] = "special_level_gold";

  // What is kept between visits to one level.
  using SaveContent = LevelCountSave;

  GoldLevelPerformance(Ref<TilesManager> board, Ref<EventBus> bus);

  // The idiom whose completion collects the ingot, and the cell that carries it.
  TileActorGroup* currentSpecialGroup = nullptr;
  Ref<TileActor> curSpecialTile;

  void InitSpecialLevel() override;
  void StartSpecialLevel() override;
  void OnFinishOneGroup(TileActorGroup& group) override;
  void LoadSave() override;
  void DoSave() override;
  void Dispose() override;

  void SetCurSpecialGroup(Ref<ISpecialItemBase> lastSpecialItem);
  void OnCurrentGroupChange(const std::any& payload);
  bool CheckIsAllRight() const;

 private:
  Task<> AfterLanding(Ref<ISpecialItemBase> item);
  void OnRestart();
  bool OnBoard(const TileActorGroup* group) const;

  // The level it was made for: once that is passed, its count belongs to no level.
  int level_ = 0;
};

}  // namespace game
