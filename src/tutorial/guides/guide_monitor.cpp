/*
 * Connects game events to the one-time guides. Init puts a handler on the hub for each guide that
 * MayCome still allows, judged by the player's state at the start. When an event is raised, its
 * handler reads the state afresh, and OpensNow decides whether the guide's window opens. Most
 * handlers go through Leave, which takes them off the event first; PlayIdle stays on until its tip
 * is marked as done. Init must run before any handler, since it sets ge_.
 */
#include "tutorial/guides/guide_monitor.h"

#include "config/config_mgr.h"
#include "data/local_setting.h"
#include "data/player_data.h"
#include "engine/engine.h"
#include "framework/events/game_global.h"
#include "framework/windows/ui_manager.h"
#include "puzzle/board/cells/tile_actor.h"
#include "puzzle/level/in_game.h"
#include "tutorial/guides/guide_rules.h"
#include "tutorial/guides/level/guide_play_error.h"

namespace game {
namespace {

// Leaves isGoldLevel and wrongCellOnLevel at false; Gold and PlayError work these out themselves
// before they ask OpensNow.
GuidePlayer Now() {
  const PlayerData& player = PlayerData::Instance();
  const LocalSetting& settings = LocalSetting::Instance();
  return {.level = player.level,
          .roleLvl = player.roleLvl,
          .houseLvl = player.houseLvl,
          .round = player.round,
          .goldStart = ConfigMgr::Instance().GetOnlineConf().diamondLevelStart,
          .wrongTileGuideDone = settings.wrongTileGuideDone(),
          .idleGuideDone = settings.idleGuideDone(),
          .goldGuideDone = Engine::Instance().preferences().GetInt(GuideMonitor::kGoldKey) == 1};
}

// The handler leaves its event before its window opens, so a second raise in the same go finds it gone.
template <class... Args>
bool Leave(Signal<Args...>& event, GuideMonitor* monitor, void (GuideMonitor::*handler)(Args...), Guide guide,
           const GuidePlayer& player) {
  // A guide that is not due keeps its handler, so a later raise of the event asks again.
  if (!OpensNow(guide, player)) return false;
  event.Remove(monitor, handler);
  return true;
}

}  // namespace

void GuideMonitor::Init() {
  ge_ = &GameGlobal::Instance().EventManager();
  // With the skip key set, no handler is added and no guide opens from here during this run.
  if (Engine::Instance().preferences().GetInt(kSkipKey) == 1) return;
  const GuidePlayer player = Now();
  const auto take = [&](Guide guide, auto& event, auto handler) {
    // Judged on one snapshot, so a guide turned down here is not taken on later in the run, even
    // if the player's state changes.
    if (MayCome(guide, player)) event.Add(this, handler);
  };
  take(Guide::Play, ge_->OnInGameShowing, &GuideMonitor::Play);
  take(Guide::FinishToHome, ge_->OnFinishShowing, &GuideMonitor::FinishToHome);
  take(Guide::PlayError, ge_->OnWrongTile, &GuideMonitor::PlayError);
  take(Guide::RoleUp, ge_->OnHomeShowing, &GuideMonitor::RoleUp);
  take(Guide::RoleUpList, ge_->OnHomeShowing, &GuideMonitor::RoleUpList);
  take(Guide::PlayIdle, ge_->OnInGameShowing, &GuideMonitor::PlayIdle);
  take(Guide::IdiomDetail, ge_->OnFinishShowing, &GuideMonitor::IdiomDetail);
  take(Guide::Gold, ge_->OnInGameShowing, &GuideMonitor::Gold);
}

void GuideMonitor::Play(InGame&) {
  if (Leave(ge_->OnInGameShowing, this, &GuideMonitor::Play, Guide::Play, Now()))
    UIManager::ShowUISync("Guide/Play");
}

void GuideMonitor::FinishToHome(FinishLayer&) {
  // Taken on at level 1 but opened at level 2, so the level must have gone up by the time the
  // finish screen raises its event.
  if (Leave(ge_->OnFinishShowing, this, &GuideMonitor::FinishToHome, Guide::FinishToHome, Now())) {
    UIManager::ShowUISync("Guide/FinishToHome");
  }
}

void GuideMonitor::PlayError(TileActor& tile) {
  GuidePlayer player = Now();
  const InGame* level = InGame::instance().get();
  // All of these must hold: a level screen exists, is in view and is not about to be destroyed,
  // and the tile lies inside it. A wrong tile on another board leaves the handler waiting.
  player.wrongCellOnLevel = level && level->node().activeInHierarchy() && !level->node().doomed() &&
                            tile.node().IsWithin(level->node());
  if (!Leave(ge_->OnWrongTile, this, &GuideMonitor::PlayError, Guide::PlayError, player)) return;
  // The guide first looks at its cell in its first frame, after this hands it over.
  if (Node* window = UIManager::ShowUISync("Guide/PlayError")) {
    // Both the window and its component may be missing; the tile is then not handed over, but the
    // handler has already left.
    if (auto* guide = window->Get<GuidePlayError>()) guide->tile = &tile;
  }
}

void GuideMonitor::RoleUp(Home&) {
  if (Leave(ge_->OnHomeShowing, this, &GuideMonitor::RoleUp, Guide::RoleUp, Now()))
    UIManager::ShowUISync("Guide/RoleUp");
}

void GuideMonitor::RoleUpList(Home&) {
  if (Leave(ge_->OnHomeShowing, this, &GuideMonitor::RoleUpList, Guide::RoleUpList, Now())) {
    UIManager::ShowUISync("Guide/RoleUpList");
  }
}

// Opens at every level screen until the tip has once been seen; the raise after that lets it go.
void GuideMonitor::PlayIdle(InGame&) {
  const GuidePlayer player = Now();
  // Does not use Leave, as that would drop the handler at the first opening, before the tip is
  // known to have been seen.
  if (player.idleGuideDone) {
    ge_->OnInGameShowing.Remove(this, &GuideMonitor::PlayIdle);
  } else if (OpensNow(Guide::PlayIdle, player)) {
    UIManager::ShowUISync("Guide/PlayIdle");
  }
}

void GuideMonitor::IdiomDetail(FinishLayer&) {
  if (Leave(ge_->OnFinishShowing, this, &GuideMonitor::IdiomDetail, Guide::IdiomDetail, Now())) {
    UIManager::ShowUISync("Guide/IdiomDetail");
  }
}

void GuideMonitor::Gold(InGame&) {
  GuidePlayer player = Now();
  // Asking the level's kind is not free, and rarely needed.
  player.isGoldLevel =
      !player.goldGuideDone && player.level >= player.goldStart && PlayerData::Instance().IsGoldLevel();
  if (!Leave(ge_->OnInGameShowing, this, &GuideMonitor::Gold, Guide::Gold, player)) return;
  UIManager::ShowUISync("Guide/GoldPlay");
  // Now reads this key back as goldGuideDone, which keeps the guide shut in later runs as well.
  Engine::Instance().preferences().SetInt(kGoldKey, 1);
}

}  // namespace game
