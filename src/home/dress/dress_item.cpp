/*
 * Fills one entry of the item list and handles its clicks. A click on a locked item goes through
 * Buy first; if the pick may go on, OnDressItem is raised, and the listed items, the clicked one
 * included, hear it and set their frames. SetItemData subscribes the item to that signal and Clear
 * unsubscribes it, so an item must be removed through Clear.
 */
#include "home/dress/dress_item.h"

#include <fmt/format.h>

#include "data/player_data.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "framework/assets/assets_manager.h"
#include "framework/util/game_util.h"
#include "home/dress/dress_events.h"
#include "home/home_links.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {

namespace {

// The saved id of a type, 0 when none is saved.
int SavedId(const std::string& type) {
  const auto& dress = PlayerData::Instance().dress;
  if (!dress) return 0;
  const auto saved = dress->makeup.find(type);
  return saved == dress->makeup.end() ? 0 : saved->second;
}

}  // namespace

REGISTER_COMPONENT(DressItem);

void DressItem::SetItemData(const ConfDressInfo& data) {
  // Stored first, because currentId() below takes the type from it.
  mItemData = data;
  GameUtil::SetActiveEx(node(), true);
  nameLabel->SetText(data.name);
  const auto path = fmt::format("Assets/Res/Dress/{}/small_{}.png", data.dtype, data.did);
  if (const SpritePtr picture = AssetsManager::Load<Sprite>(path)) icon->sprite = picture;
  // Framed by what is saved, not by what is being tried on, so that a reopened list frames what it did.
  OnState(SavedId(data.dtype) == data.did);
  GameUtil::SetActiveEx(*lockIcon, !data.isUnlock());
  GameUtil::SetActiveEx(*current, currentId() == data.did);
  GameUtil::SetActiveEx(*redIcon, PlayerData::Instance().IsDressNew(data.dtype, data.did));
  DressEvents::Instance().OnDressItem.Add(this, &DressItem::OnItem);
  // Named before it is reported, so that the callback gets a node with a name such as "Sky_3".
  node().name = fmt::format("{}_{}", data.dtype, data.did);
  if (const auto& report = HomeLinks::Instance().onUIState) report(node(), true);
}

int DressItem::currentId() const { return PlayerData::Instance().GetDressedId(mItemData.dtype); }

void DressItem::OnState(bool select) {
  isSelect = select;
  const char* picture =
      select ? "Assets/Res/Textures/Dress/bg_select.png" : "Assets/Res/Textures/Dress/bg_up.png";
  if (const SpritePtr sprite = AssetsManager::Load<Sprite>(picture)) bg->sprite = sprite;
}

// A pick of a locked item that was only tried on moves no mark.
void DressItem::OnItem(const std::string& type, int id) {
  const ConfDressInfo* picked = PlayerData::Instance().GetDressConfig(type, id);
  if (!picked || !picked->isUnlock()) return;
  // An owned pick of another type or id takes the frame away, which leaves at most the picked item
  // framed.
  OnState(type == mItemData.dtype && id == mItemData.did);
}

Task<> DressItem::OnClick() {
  // An owned item skips Buy altogether. Buy also returns true for an item merely tried on, which
  // is why the lock is worked out again below rather than just hidden.
  if (!mItemData.isUnlock() && !co_await Buy()) co_return;
  GameUtil::SetActiveEx(*lockIcon, !mItemData.isUnlock());
  GameUtil::SetActiveEx(*redIcon, false);
  DressEvents::Instance().OnDressItem.Raise(mItemData.dtype, mItemData.did);
  PlayerData::Instance().OnDressOld(mItemData.dtype, mItemData.did);
}

void DressItem::Clear() {
  // Unsubscribed before the node is destroyed, so that a later pick does not reach an item on its
  // way out.
  DressEvents::Instance().OnDressItem.RemoveAll(this);
  node().Destroy();
}

void DressItem::Describe(Fields& fields) {
  fields.Part("nameLabel", nameLabel);
  fields.Part("icon", icon);
  fields.Part("bg", bg);
  fields.Part("redIcon", redIcon);
  fields.Part("current", current);
  fields.Part("lockIcon", lockIcon);
  fields.Action("OnClick", this, &DressItem::OnClick);
}

}  // namespace game
