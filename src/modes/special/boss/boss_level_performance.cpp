#include "modes/special/boss/boss_level_performance.h"

#include "config/config_mgr.h"
#include "data/player_data.h"
#include "engine/core/log.h"
#include "engine/layout/layout.h"
#include "engine/task/wait.h"
#include "framework/assets/assets_manager.h"
#include "framework/events/event_bus.h"
#include "modes/special/boss/boss_end_layer.h"
#include "modes/special/boss/boss_level_begin_ani.h"
#include "modes/special/level_count_save.h"
#include "platform_bridge/analytics/track_util.h"
#include "puzzle/board/cells/special_item.h"
#include "puzzle/board/cells/tile_actor.h"
#include "puzzle/board/tiles_manager.h"

namespace game {
namespace {

constexpr int kBoss = static_cast<int>(SpecialLevelMod::Boss);
constexpr char kBeginAni[] = "Assets/Res/UI/InGameViews/SpecialLevel/BossBeginAni.ui";
// From the idiom's cell to where the entrance ends, beside the board's corner of the beast.
constexpr Vec2 kBeginEndOffset{140, -220};
constexpr Vec2 kBossOffset{-30, 30};
constexpr double kAfterEscape = 0.1;

SpringState State() { return ConfigMgr::Instance().GetOnlineConf().theSpring.state(); }

void TrackEnd(bool success) { TrackUtil::Track("year_end", {{"mod", kBoss}, {"success", success}}); }

// Free, so that the wait survives the performer: a replay may already have replaced it.
Task<> ClearAfterEscape(Ref<BossLevelPerformance> performer) {
  co_await Delay(kAfterEscape);
  if (performer) performer->isEndShowing = false;
}

}  // namespace

BossLevelPerformance::BossLevelPerformance(Ref<TilesManager> board, Ref<EventBus> bus)
    : ISpecialLevelPerformanceBase(SpecialLevelMod::Boss, std::move(board), std::move(bus)),
      level_(PlayerData::Instance().level) {
  InitSpecialLevel();
}

int BossLevelPerformance::BossHp() { return ConfigMgr::Instance().GetOnlineConf().theSpring.bossHp; }

void BossLevelPerformance::InitSpecialLevel() { LoadSave(); }

void BossLevelPerformance::LoadSave() {
  curSpecialCount = LoadLevelCount(kSaveKey, PlayerData::Instance().level);
}

void BossLevelPerformance::DoSave() {
  const int level = PlayerData::Instance().level;
  // Written after the pass, this level's hits would count for the next one.
  if (level != level_) return;
  SaveLevelCount(kSaveKey, curSpecialCount, level);
}

void BossLevelPerformance::Dispose() {
  disposed_ = true;
  if (eventBus)
    eventBus->UnregisterEvent("game_current_group_change", this, &BossLevelPerformance::OnCurrentGroupChange);
}

void BossLevelPerformance::StartSpecialLevel() { Opening(); }

// A result decided while the saved board was restored leaves no beast to bring on.
Task<> BossLevelPerformance::Opening() {
  if (!tilesManager || ResultRecorded()) co_return;
  TilesManager& board = *tilesManager;
  currentSpecialGroup = board.groupManager.GetCurrentGroup();
  curSpecialTile = nullptr;
  if (!currentSpecialGroup || !board.groupSpecial) co_return;
  TileActor* cell = SeatOn(*currentSpecialGroup);
  const LayoutPtr layout = AssetsManager::Load<Layout>(kBeginAni);
  BossLevelBeginAni* show =
      layout ? layout->Instantiate(*board.groupSpecial).Get<BossLevelBeginAni>() : nullptr;
  if (show && cell) co_await show->PlayBeginAni(cell->node().worldPosition() + kBeginEndOffset);
  if (disposed_) co_return;
  if (eventBus)
    eventBus->RegisterEvent("game_current_group_change", this, &BossLevelPerformance::OnCurrentGroupChange);
  // A board cleaned meanwhile took the idiom with it.
  if (currentSpecialGroup && !OnBoard(currentSpecialGroup)) currentSpecialGroup = nullptr;
  // An idiom solved during the entrance is no seat: the beast goes where the player is.
  if (currentSpecialGroup && currentSpecialGroup->IsRight())
    currentSpecialGroup = board.groupManager.GetCurrentGroup();
  SetCurSpecialGroup();
}

bool BossLevelPerformance::CheckIsAllRight() const {
  return tilesManager && tilesManager->groupManager.IsAllGroupRight();
}

bool BossLevelPerformance::OnBoard(const TileActorGroup* group) const {
  if (!group || !tilesManager) return false;
  const auto& groups = tilesManager->groupManager.tileGroups();
  return std::ranges::any_of(groups, [group](const auto& each) { return each.get() == group; });
}

// Its own result counts as well: a pull from the server may bring back an older mark.
bool BossLevelPerformance::ResultRecorded() const {
  const PlayerData& player = PlayerData::Instance();
  return decided_ || player.lastHasResultBossLevel >= player.level;
}

bool BossLevelPerformance::OutOfReach() const {
  if (!tilesManager) return false;
  const TileGroupManager& groups = tilesManager->groupManager;
  const int unsolved = static_cast<int>(groups.tileGroups().size()) - groups.GetRightGroupCount();
  return BossHp() - curSpecialCount - 1 >= unsolved;
}

// An idiom whose every cell is shared carries the beast on its first cell.
TileActor* BossLevelPerformance::SeatOn(const TileActorGroup& idiom) const {
  TileActor* seat = tilesManager->groupManager.GetFirstNotCrossTile(idiom);
  return seat || idiom.group.empty() ? seat : idiom.group.front().get();
}

void BossLevelPerformance::SetCurSpecialGroup() {
  if (!currentSpecialGroup || CheckIsAllRight()) return;
  TileActor* target = SeatOn(*currentSpecialGroup);
  if (!target) return;
  if (!curSpecialTile || !curSpecialTile->specialItem()) {
    target->SpecialAppear(kBoss, nullptr);
  } else if (curSpecialTile.get() != target) {
    curSpecialTile->SpecialFlyTo(kBoss, target->node().worldPosition() + kBossOffset, nullptr);
    target->SetSpecialItem(curSpecialTile->specialItem());
    curSpecialTile->SetSpecialItem(nullptr);
  }
  curSpecialTile = target;
}

// None comes when the board is cleaned and while it picks its next idiom: the beast stays where it is.
void BossLevelPerformance::OnCurrentGroupChange(const std::any& payload) {
  if (curSpecialCount >= BossHp() || ResultRecorded() || OutOfReach()) return;
  auto* const* next = std::any_cast<TileActorGroup*>(&payload);
  TileActorGroup* group = next ? *next : nullptr;
  if (!group || group == currentSpecialGroup || !OnBoard(group)) return;
  if (OnBoard(currentSpecialGroup) && !currentSpecialGroup->IsRight()) return;
  currentSpecialGroup = group;
  SetCurSpecialGroup();
}

// After the result the beast is gone, and an idiom solved then hits nothing.
void BossLevelPerformance::OnFinishOneGroup(TileActorGroup& /*group*/) {
  if (!tilesManager || ResultRecorded()) return;
  // One cell may finish a crossing idiom first: the beast's idiom is right by then, and its hit counts
  // before the escape test.
  const bool bossIdiomDone = currentSpecialGroup && currentSpecialGroup->IsRight();
  if (bossIdiomDone && BeastShown() && hitOn_ != currentSpecialGroup) {
    hitOn_ = currentSpecialGroup;
    curSpecialCount += 1;
    tilesManager->groupManager.SetCurrentGroup(currentSpecialGroup);
  }
  const int hp = BossHp();
  if (curSpecialCount > hp) return;
  if (curSpecialCount == hp) {
    BossSuccess();
  } else if (OutOfReach()) {
    BossFail();
  }
}

bool BossLevelPerformance::BeastShown() const { return curSpecialTile && curSpecialTile->specialItem(); }

void BossLevelPerformance::BeastLeaves() {
  if (curSpecialTile) curSpecialTile->SpecialDisappear(kBoss);
}

void BossLevelPerformance::BossSuccess() {
  decided_ = true;
  const SpringState before = State();
  BeastLeaves();
  PlayerData& player = PlayerData::Instance();
  player.AddSpringProgress();
  player.RecordBossLevel(player.level);
  const SpringState after = State();
  BossEndLayerData data{.state = static_cast<int>(before),
                        .isWin = true,
                        .eventBus = eventBus,
                        .needShowAward = after != before,
                        .completeCallBack = [self = Ref<BossLevelPerformance>(this)] {
                          if (self) self->isEndShowing = false;
                        }};
  isEndShowing = true;
  BossEndLayer::Show(std::move(data));
  TrackEnd(true);
}

void BossLevelPerformance::BossFail() {
  decided_ = true;
  const SpringState state = State();
  BeastLeaves();
  PlayerData& player = PlayerData::Instance();
  player.RecordBossLevel(player.level);
  BossEndLayerData data{
      .state = static_cast<int>(state),
      .isWin = false,
      .eventBus = eventBus,
      .completeCallBack = [self = Ref<BossLevelPerformance>(this)] { ClearAfterEscape(self); },
      .restartCallBack = [] { LogInfo("boss level: replayed after the beast escaped"); }};
  isEndShowing = true;
  BossEndLayer::Show(std::move(data));
  TrackEnd(false);
}

}  // namespace game
