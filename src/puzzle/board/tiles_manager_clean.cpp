/*
 * Empties the board to different depths and handles the tip on blocked cells. Recall takes back
 * only what the player placed, CleanTiles resets the cells, and CleanAll also destroys the
 * candidates and hint bubbles and drops the selection. Restart only opens a dialog; its
 * confirmation fires "click_restart", which leads to ReStartGame, and that clears the board before
 * it sets the same record up again.
 */
#include "data/player_data.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "framework/dialogs/ok_layer.h"
#include "framework/events/event_bus.h"
#include "framework/windows/ui_manager.h"
#include "platform_bridge/analytics/track_util.h"
#include "puzzle/board/cells/tile_actor.h"
#include "puzzle/board/cells/tile_blocker.h"
#include "puzzle/board/tiles_manager.h"
#include "puzzle/board/widgets/answer_tile.h"

// Restarting and clearing the board, and the one-time tip on blocked cells.
namespace game {
namespace {

constexpr char kBlockTipKey[] = "hasBlockTip";

}  // namespace

Task<> TilesManager::Restart() {
  if (isPerforming) co_return;
  TrackUtil::Track("replay", {{"step", "click"}});
  // The action keeps the bus and not the board, so it does not touch the board object when the
  // player confirms.
  const Ref<EventBus> bus = eventBus;
  OkPara para{.okAction =
                  [bus] {
                    TrackUtil::Track("replay", {{"step", "confirm"},
                                                {"mod", PlayerData::Instance().GetCurSpecialLevelMod()}});
                    if (bus) bus->FireEvent("click_restart");
                  },
              .hideOnOk = true};
  co_await UIManager::ShowUI("InGamePrefabs/RestartBox", std::move(para));
}

void TilesManager::ReStartGame(const std::any&) {
  eventBus->FireEvent("game_action");
  eventBus->FireEvent("game_restart");
  CleanAll();
  // The empty save makes this a fresh start, with a new cash bag position drawn where bags apply.
  Setup("");
}

void TilesManager::Recall() {
  eventBus->FireEvent("game_recall");
  CleanAllWithoutHint();
}

void TilesManager::CleanAllWithoutHint() {
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) {
      TileActor& tile = *tiles[x][y];
      if (!tile.IsFilledByPlayer()) continue;
      CleanTile(tile);
      tile.data->SetDirty();
    }
  }
  // Judged once after the loop, so that no half-cleared board is judged on the way.
  if (game_) game_->UpdateTiles();
}

void TilesManager::CleanTiles() {
  for (int x = 0; x < static_cast<int>(tiles.size()); ++x) {
    for (int y = 0; y < static_cast<int>(tiles[x].size()); ++y) {
      tileDatas[x][y]->SetNone();
      tiles[x][y]->ResetState();
    }
  }
}

void TilesManager::CleanAll() {
  CleanTiles();
  for (const Ref<::game::AnswerTile>& candidate : answers) {
    if (candidate) candidate->node().Destroy();
  }
  for (const Ref<Node>& made : toCleanList_) {
    if (made) made->Destroy();
  }
  toCleanList_.clear();
  isPerforming = false;
  answers.clear();
  groupManager.Clean();
  if (game_) game_->Clean();
  // MakeHint looks at the selection after its wait and gives up when there is none.
  SetSelectedTile(nullptr);
}

void TilesManager::CheckBlockTip() {
  if (!game_->IsNormal() || config_.barrier.empty()) return;
  Preferences& prefs = Engine::Instance().preferences();
  if (!prefs.GetString(kBlockTipKey).empty()) return;
  // Any non-empty text counts as shown, so later levels with barriers skip the automatic tip.
  prefs.SetString(kBlockTipKey, "true");
  const int first = config_.barrier.front();
  OnTipBlock(TileAt(config_.posx[first], config_.posy[first]));
}

void TilesManager::OnTipBlock(const std::any& payload) {
  // While a tip shows, the event takes it away whatever its payload, so a repeated event works as
  // a switch.
  if (tip_) return OnCleanTip();
  auto* const* tile = std::any_cast<TileActor*>(&payload);
  if (!tile || !*tile || !blockTipPrefab) return;
  LogInfo("show block tip");
  Node& made = blockTipPrefab->Instantiate(node());
  made.SetWorldPosition((*tile)->node().worldPosition());
  tip_ = made;
}

void TilesManager::OnCleanTip(const std::any&) {
  if (!tip_) return;
  tip_->Require<TipActor>().Hide();
  tip_ = nullptr;
}

}  // namespace game
