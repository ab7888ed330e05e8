#include "home/scenery/home_bg.h"

#include "data/player_data.h"
#include "engine/core/log.h"
#include "engine/layout/layout.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "framework/assets/assets_manager.h"
#include "framework/util/game_util.h"
#include "home/dress/dress_events.h"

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

// Every copy of the scenery follows the choice by itself.
void HomeBG::OnCreate() {
  DressEvents::Instance().OnDressChange.Add(this, &HomeBG::OnItem);
  for (const char* type : {"Ground", "Sky", "Scenery"}) InitItem(type);
}

void HomeBG::OnDestroy() { DressEvents::Instance().OnDressChange.RemoveAll(this); }

// A player who never chose keeps the layout's own pictures, and the first sky, which is a figure.
void HomeBG::InitItem(const std::string& type) {
  const PlayerData& player = PlayerData::Instance();
  if (player.dress && !player.dress->makeup.empty()) {
    OnItem(type, player.GetDressedId(type));
  } else if (type == "Sky" && !sky) {
    OnItem(type, 1);
  }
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
    sky->SetAsFirstSibling();
  }
}

void HomeBG::Describe(Fields& fields) {
  fields.Part("skyBase", skyBase);
  fields.Part("groundImg", groundImg);
  fields.Part("sceneryImg", sceneryImg);
  // So that a copy knows its own sky, and swaps it rather than adding one.
  fields.Value("sky", sky);
}

}  // namespace game
