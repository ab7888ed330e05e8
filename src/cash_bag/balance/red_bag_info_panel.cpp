/*
 * Shows the balance with one selectable row per withdrawal option and sends the chosen option to
 * the manager. Show refreshes the account before opening, and RefreshView draws from the manager's
 * copy, so the panel keeps no balance of its own. It takes over the episode flag that the bag
 * window left raised, and each way out lowers it: a failed opening, Hide and OnDestroy.
 */
#include "cash_bag/balance/red_bag_info_panel.h"

#include <algorithm>

#include "cash_bag/bags/red_bag_manager.h"
#include "cash_bag/bags/red_bag_open_panel.h"
#include "cash_bag/balance/red_bag_history_panel.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/toggle.h"
#include "framework/sound/sound_effect_manager.h"
#include "framework/util/game_util.h"
#include "framework/windows/ui_manager.h"
#include "platform_bridge/analytics/track_util.h"
#include "ui_toolkit/panels/on_show_ani.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {

REGISTER_COMPONENT(CashItem);
REGISTER_COMPONENT(RedBagInfoPanel);

void CashItem::OnCreate() { toggle_->onValueChanged.Add(this, &CashItem::OnValueChanged); }

void CashItem::SetData(const RedGradeInfo& grade) {
  // Kept whole because OnCashClick sends this record back to the manager.
  info_ = grade;
  countLabel->SetText(RedBagManager::AddCash(*countLabel, grade.cash));
  specialText->SetText(grade.desc);
  // The badge's background goes too when there is no text, so no empty badge is left.
  GameUtil::SetActiveEx(*specialObj, !grade.desc.empty());
}

void CashItem::OnValueChanged() { SoundEffectManager::instance().PlaySoundEffect("common", 1, false); }

void CashItem::Describe(Fields& fields) {
  fields.Part("countLabel", countLabel);
  fields.Part("specialText", specialText);
  fields.Part("specialObj", specialObj);
  fields.Sibling("toggle", toggle_);
}

Task<> RedBagInfoPanel::Show() {
  co_await RedBagManager::UpdateRedUserInfo(false);
  try {
    // A null window and an exception both fall through to the line that lowers the flag; only a
    // window that really opened returns here.
    if (co_await UIManager::ShowUI(UIPATH)) co_return;
  } catch (const std::exception& error) {
    LogError("the balance panel cannot open: {}", error.what());
  }
  // It would have ended the episode when it closed.
  RedBagOpenPanel::isShowing() = false;
}

Task<> RedBagInfoPanel::OnShowAsync(std::any /*args*/) {
  // The template row is hidden before RefreshView copies it for each option.
  cashItem->node().SetActive(false);
  RefreshView(true);
  co_await slide->PlayOnShowAnimation();
}

// With false only the balance is redrawn, and the rows keep the player's choice. With true the
// rows are rebuilt from the account, and the choice returns to the first one.
void RedBagInfoPanel::RefreshView(bool refreshAll) {
  const auto& info = RedBagManager::RedInfo();
  cashLabel->SetText(RedBagManager::AddCash(*cashLabel, info ? info->cash : 0));
  if (!refreshAll) return;
  for (const Ref<CashItem>& item : items)
    GameUtil::DestroySceneObject(item ? Ref<Node>(item->node()) : nullptr);
  // The old references go even when there is no account, so OnCashClick cannot pick a destroyed
  // row.
  items.clear();
  if (!info) return;
  for (const RedGradeInfo& grade : info->grades) {
    CashItem& item = engine::Instantiate(*cashItem, cashGroup->node());
    item.node().SetActive(true);
    item.SetData(grade);
    items.emplace_back(item);
  }
  // The smallest option starts chosen.
  if (!items.empty()) items.front()->toggle().SetIsOnWithoutNotify(true);
}

Task<> RedBagInfoPanel::OnCashClick() {
  TrackUtil::Track("click_page", {{"page", "pay"}});
  // Takes the first row that is switched on; with no rows, or none chosen, the tap ends here after
  // being tracked.
  const auto chosen =
      std::ranges::find_if(items, [](const Ref<CashItem>& item) { return item && item->toggle().isOn(); });
  if (chosen == items.end()) co_return;
  // After a lost reply the account is fetched all the same, and an order made then may have closed a grade.
  bool fetched = false;
  // The handler writes to a local of this coroutine, so it must be removed before the coroutine
  // ends. The line after the request does that, and OnDestroy does it if the panel goes while the
  // request is running.
  RedBagManager::OnRedInfo().Add(this, [&fetched] { fetched = true; });
  const bool accepted = co_await RedBagManager::RedCash((*chosen)->info());
  RedBagManager::OnRedInfo().RemoveAll(this);
  // A refused request with no account update keeps the rows and the choice, so the player can try
  // again.
  RefreshView(accepted || fetched);
}

void RedBagInfoPanel::OnHistoryClick() { RedBagHistoryPanel::Show(); }

void RedBagInfoPanel::OnBackClick() {
  if (clickAable) Hide();
}

Task<> RedBagInfoPanel::Hide() {
  // Taps during the close animation are ignored, so the animation and the destruction run once.
  if (hiding_) co_return;
  hiding_ = true;
  co_await slide->PlayOnCloseAnimation();
  node().Destroy();
  RedBagOpenPanel::isShowing() = false;
}

// However it goes, the level's end and the home screen must not wait for it any longer.
void RedBagInfoPanel::OnDestroy() {
  // Needed when the panel is removed in the middle of a withdrawal; otherwise the handler of
  // OnCashClick would remain registered.
  RedBagManager::OnRedInfo().RemoveAll(this);
  RedBagOpenPanel::isShowing() = false;
}

void RedBagInfoPanel::Describe(Fields& fields) {
  fields.Part("cashLabel", cashLabel);
  fields.Part("descLabel", descLabel);
  fields.Part("cashGroup", cashGroup);
  fields.Part("cashItem", cashItem);
  fields.Sibling("slide", slide);
  fields.Action("OnCashClick", this, [](RedBagInfoPanel* panel) { panel->OnCashClick(); });
  fields.Action("OnHistoryClick", this, &RedBagInfoPanel::OnHistoryClick);
  fields.Action("OnBackClick", this, &RedBagInfoPanel::OnBackClick);
}

}  // namespace game
