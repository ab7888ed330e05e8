#include "app/seeded_player.h"

#include "data/local_setting.h"
#include "data/player_data.h"

namespace game {

void StartSaveAs(std::string_view userRecord) {
  PlayerData& player = PlayerData::Instance();
  player.Init();
  player.Deserialize(userRecord);
  player.SaveToLocal();
  // Both come in the first levels.
  if (player.level > 1) {
    LocalSetting::Instance().set_wrongTileGuideDone(true);
    LocalSetting::Instance().set_idleGuideDone(true);
  }
}

}  // namespace game
