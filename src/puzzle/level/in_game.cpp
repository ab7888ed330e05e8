/*
 * Holds the level window's shared state and runs its opening and its end. Opening starts the level
 * while the window is still to fade in, and raises one event before the fade and another after it.
 * Ending only hides the node, so the shared instance can be shown again.
 */
#include "puzzle/level/in_game.h"

#include "data/player_data.h"
#include "data/red_dot_mgr.h"
#include "engine/animation/tweens.h"
#include "engine/scene/fields.h"
#include "framework/events/game_global.h"
#include "framework/sound/sound_effect_manager.h"
#include "framework/time/time_util.h"
#include "puzzle/level/game_controller.h"

namespace game {
namespace {

constexpr float kFadeIn = 0.5f;

struct Shared {
  Ref<InGame> instance;
  bool isFirstEnter = false;
  int64_t showTime = 0;
};

Shared& shared() { return Singleton<Shared>(); }

}  // namespace

REGISTER_COMPONENT(InGame);

Ref<InGame>& InGame::instance() { return shared().instance; }
bool& InGame::isFirstEnter() { return shared().isFirstEnter; }
int64_t& InGame::showTime() { return shared().showTime; }

void InGame::OnCreate() {
  // The first window created stays the shared one; a later one does not replace it.
  if (!instance()) instance() = Ref(*this);
}

Task<> InGame::OnShowAsync(std::any args) {
  showTime() = TimeUtil::ServerTime();
  SoundEffectManager::instance().PlaySoundEffect_Loop("bg_game", 1);
  GameGlobal::Instance().isGaming = true;
  // The cast throws unless the argument holds exactly a shared_ptr<ConfFirst>, the type that Show
  // passes.
  gameController->StartLevel(std::any_cast<std::shared_ptr<ConfFirst>>(args));
  // Raised after StartLevel, so listeners such as the toolbar choose their look for the new level.
  Events().OnInGameShowing.Raise(*this);
  node().alpha = 0;
  RedDotMgr::Instance().Set(RedDotType::PlayerCanUpgrade, PlayerData::Instance().CanPlayerUpgradeStatus());
  co_await FadeTo(node(), 1, kFadeIn);
  Events().OnInGameShowed.Raise(*this);
}

void InGame::End() {
  Events().OnLevelQuit.Raise();
  GameGlobal::Instance().isGaming = false;
  node().SetActive(false);
}

void InGame::Describe(Fields& fields) {
  fields.Part("gameController", gameController);
  fields.Action("End", this, &InGame::End);
}

}  // namespace game
