#pragma once

#include <any>

#include "modes/special/special_level_performance.h"

namespace game {

class TileActor;

// A boss level of the spring event: the beast sits on one idiom at a time. Completing that idiom hits it and
// sends it on to the idiom the player turns to. Enough hits drive it away; once the idioms left cannot bring
// them, it escapes. Either way a result window reports it, and the level may not end while it is open. Each
// level yields one result; a replay after an escape takes it back.
//
// Heard: "game_current_group_change". Fired through the result window: "click_restart".
class BossLevelPerformance : public ISpecialLevelPerformanceBase {
 public:
  // The hits of an unfinished level, kept between visits to it.
  static constexpr char kSaveKey[] = "special_level_boss";

  BossLevelPerformance(Ref<TilesManager> board, Ref<EventBus> bus);
  ~BossLevelPerformance() override { Retire(); }

  // The idiom the beast sits on, and the cell that carries it.
  TileActorGroup* currentSpecialGroup = nullptr;
  Ref<TileActor> curSpecialTile;
  // A result window of this performer is open.
  bool isEndShowing = false;

  void InitSpecialLevel() override;
  void StartSpecialLevel() override;
  void OnFinishOneGroup(TileActorGroup& group) override;
  void LoadSave() override;
  void DoSave() override;
  void Dispose() override;

  void OnCurrentGroupChange(const std::any& payload);
  void SetCurSpecialGroup();
  void BossSuccess();
  void BossFail();
  bool CheckIsAllRight() const;

  // The hits needed, read afresh: the server may retune it.
  static int BossHp();

 private:
  Task<> Opening();
  bool OnBoard(const TileActorGroup* group) const;
  // The cell of the idiom that carries the beast.
  TileActor* SeatOn(const TileActorGroup& idiom) const;
  // The beast can no longer be beaten with the idioms left.
  bool OutOfReach() const;
  bool ResultRecorded() const;
  void BeastLeaves();
  // No hit counts while the entrance plays.
  bool BeastShown() const;

  // The level it was made for; a save after the pass belongs to no level.
  int level_ = 0;
  bool disposed_ = false;
  // This performer has reported its result.
  bool decided_ = false;
  // The idiom whose hit is counted, so that its own report does not count it twice.
  const TileActorGroup* hitOn_ = nullptr;
};

}  // namespace game
