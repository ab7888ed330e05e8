#include "app/seeded_player.h"

#include "data/local_setting.h"
#include "data/player_data.h"
#include "engine/engine.h"
#include "tutorial/guides/guide_monitor.h"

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
  // A ready-made player is being shown something else than the way in.
  SkipGuides();
}

void SkipGuides() { Engine::Instance().preferences().SetInt(GuideMonitor::kSkipKey, 1); }

}  // namespace game
