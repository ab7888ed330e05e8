#include "home/wife_book/wife_cell.h"

#include <fmt/format.h>

#include "config/config_mgr.h"
#include "engine/core/color.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/assets/assets_manager.h"
#include "framework/util/game_util.h"
#include "home/wife_book/wife_display_layer.h"

namespace game {
namespace {

// A label sits on its own plate, which shows and hides with it.
Node& Holder(const Label& label) { return label.node().parent() ? *label.node().parent() : label.node(); }

}  // namespace

REGISTER_COMPONENT(WifeCell);
REGISTER_COMPONENT(WifeTitle);

void WifeCell::UpdateInfo(int id, int cnt) {
  thisID = id;
  WifeCount = cnt;
  ThisConfig = ConfigMgr::Instance().GetConfWife(id);
  if (!ThisConfig) return;
  const bool owned = cnt > 0;
  Name->SetText(ThisConfig->name);
  Count->SetText(fmt::format("x{}", cnt));
  GameUtil::SetActiveEx(Holder(*Count), owned && cnt > 1);
  if (!owned && Des && !ThisConfig->desc.empty()) {
    GameUtil::SetActiveEx(Holder(*Des), true);
    Des->SetText(ThisConfig->desc);
  }
  if (!owned && unmetNiche) Niche->sprite = unmetNiche;
  const auto picture =
      AssetsManager::Load<Sprite>(fmt::format("Assets/Res/Textures/WifeIcon/wife_{}.png", id));
  if (picture) {
    Icon->sprite = picture;
    Icon->SetNativeSize();
  }
  if (!owned) WifeDisplayLayer::Silhouette(*Icon);
}

void WifeCell::SetWifeTitle(WifeTitle& title, int index) {
  ThisWifeTitle = Ref(title);
  InTitleIndex = index;
}

// A portrait that the table does not know has nothing to show, and must not hold the card up.
void WifeCell::OnPointerClick() {
  if (ThisConfig) WifeDisplayLayer::Show(*this);
}

void WifeCell::Describe(Fields& fields) {
  fields.Part("Name", Name);
  fields.Part("Count", Count);
  fields.Part("Des", Des);
  fields.Part("Icon", Icon);
  fields.Part("Niche", Niche);
  fields.Value("unmetNiche", unmetNiche);
  fields.Action("OnPointerClick", this, &WifeCell::OnPointerClick);
}

void WifeTitle::AddChild(WifeCell& cell) {
  cell.node().SetParent(*ItemFather);
  ++StartChildIndex;
  cell.SetWifeTitle(*this, StartChildIndex);
}

void WifeTitle::UpdateInfo(const std::string& name) { Name->SetText(name); }

void WifeTitle::Describe(Fields& fields) {
  fields.Part("Name", Name);
  fields.Part("ItemFather", ItemFather);
}

}  // namespace game
