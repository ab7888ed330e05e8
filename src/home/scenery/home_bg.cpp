#include "home/scenery/home_bg.h"

#include "data/player_data.h"
#include "engine/core/log.h"
#include "engine/layout/layout.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "framework/assets/assets_manager.h"
#include "framework/util/game_util.h"

namespace game {
namespace {

// A picture that cannot be loaded leaves the one before.
void ShowPicture(Image& image, const std::string& path) {
  if (const SpritePtr picture = AssetsManager::Load<Sprite>(path)) {
    image.sprite = picture;
  } else {
    LogError("no scenery at {}", path);
  }
}

}  // namespace

REGISTER_COMPONENT(HomeBG);

void HomeBG::OnCreate() {
  for (const char* type : {"Ground", "Sky", "Scenery"}) InitItem(type);
}

void HomeBG::InitItem(const std::string& type) {
  const PlayerData& player = PlayerData::Instance();
  OnItem(type, player.GetDressedId(type));  // Without a choice, the first of each kind.
}

void HomeBG::OnItem(const std::string& type, int id) {
  const std::string path = "Assets/Res/Dress/" + type + "/" + std::to_string(id);
  if (type == "Ground") {
    ShowPicture(*groundImg, path + ".png");
  } else if (type == "Scenery") {
    ShowPicture(*sceneryImg, path + ".png");
  } else if (type == "Sky") {
    const LayoutPtr layout = AssetsManager::Load<Layout>(path + ".ui");
    if (!layout) {
      LogError("no sky at {}", path);
      return;
    }
    GameUtil::DestroySceneObject(sky);
    sky = Ref(layout->Instantiate(*skyBase));
  }
}

void HomeBG::Describe(Fields& fields) {
  fields.Part("skyBase", skyBase);
  fields.Part("groundImg", groundImg);
  fields.Part("sceneryImg", sceneryImg);
}

}  // namespace game
