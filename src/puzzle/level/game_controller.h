#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "config/tables/conf_first.h"
#include "engine/scene/field_types.h"
#include "framework/common.h"
#include "framework/json/json_codecs.h"

namespace game {

class EventBus;
class TilesManager;

struct GameDefines {
  // Chooses the key of the board's save and the road out of a finished board.
  enum class GameMode { Normal = 0, Challenge = 1, Create = 2 };
};

// Runs the play of one board on its screen: starts or resumes it, saves it, and takes the player out of it,
// either along the finish road or home.
class GameController : public Component {
 public:
  enum class GameState { Invalide = -1, Init = 0, Running = 1, End = 2 };

  Ref<TilesManager> tilesManager;
  Ref<EventBus> eventBus;
  GameDefines::GameMode mode = GameDefines::GameMode::Normal;
  // Called when the board is left: the screen's own End.
  Action endAction;

  // Whether the board started last is a challenge's; the hint's video tells the two apart.
  static bool& isChallenge();

  const std::shared_ptr<ConfFirst>& config() const { return config_; }
  GameState state() const { return state_; }
  int level() const { return level_; }
  int64_t startTime() const { return startTime_; }

  // A new board from the record, or the one still under way, which ignores the record.
  void StartLevel(std::shared_ptr<ConfFirst> confFirst);
  void StartChallenge(std::shared_ptr<ConfFirstCustom> challenge);
  // Empty for a board that is never saved.
  std::string GetSaveID(const ConfFirst* conf) const;
  void SaveGame();
  void ClearSave();
  void SetState(GameState newState);
  void OnEnd(const std::any& payload);
  Task<> BackToHome(std::any payload);
  void OnEmptyAction();

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnPause(bool paused) override;

 private:
  std::string ReadSave() const;
  Task<> FinishRoad();
  Task<> FinishNormal();
  Task<> FinishChallenge();

  std::shared_ptr<ConfFirst> config_;
  int64_t startTime_ = 0;
  GameState state_ = GameState::Invalide;
  int level_ = -1;
};

}  // namespace game
