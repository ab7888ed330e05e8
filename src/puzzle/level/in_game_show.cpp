/*
 * Opens the level window on the player's current level, whatever argument it is given, by awaiting
 * that level's record and passing it on together with the shared instance.
 */
#include "data/player_data.h"
#include "engine/core/log.h"
#include "framework/windows/ui_manager.h"
#include "puzzle/generator/level_thread.h"
#include "puzzle/level/in_game.h"

namespace game {

Task<> InGame::Show(std::any) {
  std::shared_ptr<ConfFirst> record =
      co_await LevelThread::Instance().MakeLevelConf(PlayerData::Instance().level);
  if (!record) LogError("no record for level {}", PlayerData::Instance().level);
  co_await UIManager::ShowUI(Ref<Component>(instance()), kPath, std::move(record));
}

}  // namespace game
