/*
 * Replaces the level screen's two background pictures with those of the player's dressed item each
 * time the component is enabled.
 */
#include "puzzle/level/game_bg.h"

#include "data/player_data.h"
#include "engine/render/sprite.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "framework/assets/assets_manager.h"

namespace game {
namespace {

constexpr Vec2 kDressedPlace{0, 50};

}  // namespace

REGISTER_COMPONENT(GameBG);

void GameBG::InitItem(const std::string& type) {
  const PlayerData& player = PlayerData::Instance();
  // A player who never dressed keeps the layout's own pictures.
  if (!player.dress || player.dress->makeup.empty()) return;
  // For type "Level" and id 3 the files are Level/3.png and Level/bg_3.png.
  const std::string id = std::to_string(player.GetDressedId(type));
  if (const auto picture = AssetsManager::Load<Sprite>("Assets/Res/Dress/" + type + "/" + id + ".png")) {
    bg->sprite = picture;
    bg->node().anchoredPosition = kDressedPlace;
  }
  // Loaded on its own, so either picture can be absent and its image then stays unchanged.
  if (const auto upper = AssetsManager::Load<Sprite>("Assets/Res/Dress/" + type + "/bg_" + id + ".png"))
    bgUp->sprite = upper;
}

void GameBG::Describe(Fields& fields) {
  fields.Part("bg", bg);
  fields.Part("bgUp", bgUp);
}

}  // namespace game
