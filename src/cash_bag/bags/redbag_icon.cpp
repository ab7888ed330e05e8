/*
 * Keeps the balance icon in step with the account and the stored level bag. Both manager signals
 * lead to UpdateInfo, which reads the current state afresh, so their order does not matter. A tap
 * hands whatever level bag is stored to the open panel.
 */
#include "cash_bag/bags/redbag_icon.h"

#include "cash_bag/bags/red_bag_manager.h"
#include "cash_bag/bags/red_bag_open_panel.h"
#include "engine/scene/fields.h"
#include "framework/util/game_util.h"
#include "platform_bridge/analytics/track_util.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {
namespace {

struct Current {
  Ref<RedbagIcon> icon;
};

}  // namespace

REGISTER_COMPONENT(RedbagIcon);

Ref<RedbagIcon>& RedbagIcon::current() { return Singleton<Current>().icon; }

void RedbagIcon::OnCreate() {
  RedBagManager::OnRedInfo().Add(this, &RedbagIcon::UpdateInfo);
  RedBagManager::OnRedGet().Add(this, &RedbagIcon::UpdateInfo);
  UpdateInfo();
}

void RedbagIcon::OnEnable() {
  // The icon enabled last wins, and the open panel uses this reference as the target of its close
  // animation.
  current() = Ref(this);
  UpdateInfo();
}

void RedbagIcon::OnDestroy() {
  RedBagManager::OnRedInfo().RemoveAll(this);
  RedBagManager::OnRedGet().RemoveAll(this);
}

void RedbagIcon::UpdateInfo() {
  const auto& info = RedBagManager::RedInfo();
  // Its own node stays up, so that it hears of the account once it arrives.
  GameUtil::SetActiveEx(*body, info.has_value());
  if (!info) return;
  // Exactly one of the two groups is visible, depending on whether a level bag is stored.
  const bool waiting = RedBagManager::GetBagInfo(RedBagManager::kLevel).has_value();
  GameUtil::SetActiveEx(*enoughGroup, waiting);
  GameUtil::SetActiveEx(*noEnoughGroup, !waiting);
  countLabel->SetText(RedBagManager::AddCash(*countLabel, info->cash));
}

void RedbagIcon::OnClick() {
  TrackUtil::Track("click_page", {{"page", "money"}});
  // With no stored bag this passes none, and the panel opens as a plain balance view.
  RedBagOpenPanel::Show(RedBagManager::GetBagInfo(RedBagManager::kLevel));
}

void RedbagIcon::Describe(Fields& fields) {
  fields.Part("body", body);
  fields.Part("countLabel", countLabel);
  fields.Part("noEnoughGroup", noEnoughGroup);
  fields.Part("enoughGroup", enoughGroup);
  fields.Action("OnClick", this, &RedbagIcon::OnClick);
}

}  // namespace game
