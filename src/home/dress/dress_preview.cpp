#include <fmt/format.h>

#include "config/config_mgr.h"
#include "data/player_data.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "framework/assets/assets_manager.h"
#include "framework/util/game_util.h"
#include "home/dress/dress.h"
#include "puzzle/board/cells/tile_actor.h"
#include "puzzle/board/tiles_manager.h"

// The board skin shown on a board of its own, which tells the level screen nothing.
namespace game {
namespace {

// A level with blocked cells shows their blocks rather than the skin.
constexpr int kPlainLevel = 100;

void ShowPicture(Image& image, const std::string& path) {
  if (const SpritePtr picture = AssetsManager::Load<Sprite>(path)) {
    image.sprite = picture;
  } else {
    LogError("no board skin at {}", path);
  }
}

std::shared_ptr<ConfFirst> PreviewLevel() {
  ConfigMgr& config = ConfigMgr::Instance();
  std::shared_ptr<ConfFirst> level = config.GetQuestionConfByLvl(PlayerData::Instance().level);
  if (!level || !level->barrier.empty()) level = config.GetQuestionConfByLvl(kPlainLevel);
  return level;
}

}  // namespace

void Dress::ShowSkin(int id, bool loadBoard) {
  ShowPicture(*LevelBg, fmt::format("Assets/Res/Dress/{}/{}.png", kLevel, id));
  ShowPicture(*LevelMask, fmt::format("Assets/Res/Dress/{}/bg_{}.png", kLevel, id));
  GameUtil::SetActiveEx(*Level, true);
  if (!loadBoard) return;
  const std::shared_ptr<ConfFirst> level = PreviewLevel();
  if (!level) {
    LogWarning("no level to show the board skin on");
    return;
  }
  // Cleared whole each time, so that a second opening does not leave two rows of candidates.
  tilesManager->CleanAll();
  tilesManager->LoadLevel(*level, "");
}

}  // namespace game
