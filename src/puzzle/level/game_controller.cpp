/*
 * Carries one board from start to finish: it loads the board with any saved progress, announces it
 * on the event bus, and saves it on a pause or on the way home. The state decides what is allowed:
 * starting while Running only refreshes the screen, and saving or ending needs Running. The save
 * key comes from the current record and the mode, so config_ has to be set before a save is read.
 */
#include "puzzle/level/game_controller.h"

#include "data/player_data.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/fields.h"
#include "framework/events/event_bus.h"
#include "framework/events/game_global.h"
#include "framework/time/time_util.h"
#include "puzzle/board/cells/tile_actor.h"
#include "puzzle/board/tiles_manager.h"
#include "puzzle/level/in_game.h"
#include "puzzle/level/level_links.h"

namespace game {
namespace {

struct ChallengeFlag {
  bool on = false;
};

Preferences& Prefs() { return Engine::Instance().preferences(); }

}  // namespace

REGISTER_COMPONENT(GameController);

bool& GameController::isChallenge() { return Singleton<ChallengeFlag>().on; }

void GameController::OnCreate() {
  eventBus->RegisterEvent("game_finish", this, &GameController::OnEnd);
  eventBus->RegisterEvent("back_home", this, &GameController::BackToHome);
}

void GameController::StartLevel(std::shared_ptr<ConfFirst> confFirst) {
  // The board under way wins over the record, so a null record is accepted here; the check for one
  // comes after.
  if (state_ == GameState::Running) {
    eventBus->FireEvent("tip_update");
    eventBus->FireEvent("show_level_1");
    Events().OnShowLevel.Raise();
    return;
  }
  if (!confFirst) {
    LogError("no level to start");
    return;
  }
  startTime_ = TimeUtil::ServerTime();
  state_ = GameState::Running;
  isChallenge() = false;
  level_ = PlayerData::Instance().level;
  config_ = std::move(confFirst);
  // Read after config_ is set, since the key is made from its id.
  const std::string saved = ReadSave();
  // The special level's setup, when one is linked, runs before the tiles are loaded.
  if (const auto& init = LevelLinks::Instance().initSpecialLevel) init(*tilesManager, *eventBus);
  tilesManager->LoadLevel(*config_, saved);
  eventBus->FireEvent("start_level", GameEventObject<int>{level_});
  Events().OnLevelStart.Raise();
}

void GameController::StartChallenge(std::shared_ptr<ConfFirstCustom> challenge) {
  if (state_ == GameState::Running) {
    eventBus->FireEvent("tip_update");
    return;
  }
  config_ = std::move(challenge);
  state_ = GameState::Running;
  isChallenge() = true;
  tilesManager->LoadChallenge(*config_, ReadSave());
  eventBus->FireEvent("start_challenge");
}

// The prefix keeps the two kinds of save apart: id 12 is saved as "12" in Normal mode and as
// "challenge_12" in Challenge mode. It follows `mode`, not isChallenge().
std::string GameController::GetSaveID(const ConfFirst* conf) const {
  if (!conf) return "";
  switch (mode) {
    case GameDefines::GameMode::Normal: return std::to_string(conf->id);
    case GameDefines::GameMode::Challenge: return "challenge_" + std::to_string(conf->id);
    case GameDefines::GameMode::Create: return "";
  }
  return "";
}

std::string GameController::ReadSave() const { return Prefs().GetString(GetSaveID(config_.get())); }

void GameController::SaveGame() {
  // A finished board is not saved: its save is gone, and a pause on the way out would bring it back solved
  // if the same record is dealt again.
  if (state_ != GameState::Running) return;
  const std::string key = GetSaveID(config_.get());
  // An empty key means that there is no record, or a Create board, and nothing is written.
  if (key.empty()) return;
  Prefs().SetString(key, tilesManager->GetSaveString());
  Events().SaveGame.Raise();
}

void GameController::ClearSave() {
  if (const std::string key = GetSaveID(config_.get()); !key.empty()) Prefs().DeleteKey(key);
}

void GameController::SetState(GameState newState) {
  // Setting End twice would otherwise start the finish road twice.
  if (newState == state_) return;
  // Stored first: the road may open the next level before it waits for anything.
  state_ = newState;
  if (newState == GameState::End) FinishRoad();
}

void GameController::OnEnd(const std::any&) {
  // A finish event that arrives before a start, or a second one after the end, is ignored.
  if (state_ != GameState::Running) return;
  SetState(GameState::End);
}

Task<> GameController::BackToHome(std::any) {
  const auto& showHome = LevelLinks::Instance().showHome;
  // The home screen is awaited first, so the board stays until it is ready.
  if (showHome) co_await showHome();
  // Saved before endAction leaves the board. This method does not change the state itself, so a
  // board still Running is written, and a finished one is skipped by SaveGame.
  SaveGame();
  endAction();
  // With no home screen yet, the player comes straight back to the board.
  if (!showHome) co_await InGame::Show();
}

void GameController::OnEmptyAction() { eventBus->FireEvent("game_action"); }

void GameController::OnPause(bool paused) {
  // Only going into the pause saves; coming back has nothing new to store.
  if (paused) SaveGame();
}

void GameController::Describe(Fields& fields) {
  fields.Value("tilesManager", tilesManager);
  fields.Value("eventBus", eventBus);
  fields.Choice("mode", mode,
                {{"Normal", GameDefines::GameMode::Normal},
                 {"Challenge", GameDefines::GameMode::Challenge},
                 {"Create", GameDefines::GameMode::Create}});
  fields.Value("endAction", endAction);
  fields.Action("OnEmptyAction", this, &GameController::OnEmptyAction);
}

}  // namespace game
