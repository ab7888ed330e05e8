/*
 * Runs the membership window: it picks one of three looks from the player's membership, fills the
 * rows with the online offers and sells the chosen one. RefreshUI is the single way in for
 * changes, called on opening, on a new day, on new player data and when the membership runs out;
 * it goes through SetState to the matching look. The choice of a kind is kept apart from the
 * offers, so the buy button is worked out again when either changes. Hide closes the window and
 * settles the state shared with its opener.
 */
#include "home/vip/vip_purchase_panel.h"

#include <optional>

#include "config/config_mgr.h"
#include "data/init_mark.h"
#include "data/player_data.h"
#include "data/red_dot_mgr.h"
#include "engine/scene/fields.h"
#include "framework/events/game_global.h"
#include "framework/time/time_util.h"
#include "framework/util/common_utils.h"
#include "framework/windows/ui_manager.h"
#include "home/purchase/iap_manager.h"
#include "home/shop/offer_text.h"
#include "home/vip/vip_purchase_item.h"
#include "platform_bridge/analytics/track_util.h"
#include "platform_bridge/app_manager.h"
#include "ui_toolkit/buttons/only_one_click_button.h"
#include "ui_toolkit/panels/on_show_ani.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {
namespace {

constexpr Vec2 kBodyWithOffers = {568, 950};
constexpr Vec2 kBodyForLife = {568, 658};

}  // namespace

REGISTER_COMPONENT(VIPPurchasePanel);

Task<Ref<Node>> VIPPurchasePanel::Show(VIPType initType) { return UIManager::ShowUI(kLayout, initType); }

Task<> VIPPurchasePanel::OnShowAsync(std::any args) {
  // Opened without a kind, the window starts on the lifetime offer.
  Init(WindowArgument<VIPType>(args).value_or(VIPType::Life));
  // Not awaited, so showing does not wait for the animation to finish.
  animation->PlayOnShowAnimation();
  co_return;
}

void VIPPurchasePanel::Init(VIPType type) {
  RedDotMgr::Instance().Clear(RedDotType::VIP);
  statics().isShowed = true;
  Events().OnNextDay.Add(this, &VIPPurchasePanel::RefreshUI);
  Events().OnUserDataChange.Add(this, &VIPPurchasePanel::RefreshUI);
  Events().OnPurchaseResult.Add(this, &VIPPurchasePanel::OnPurchaseResult);
  RefreshUI();
  // Has to come after RefreshUI: a row is marked only if it already has its offer, and choosing
  // the same kind again returns early and would not mark it later. A lifetime member has nothing
  // to choose.
  if (!PlayerData::Instance().isLifeVIP()) SwitchType(type);
}

void VIPPurchasePanel::RefreshUI() {
  btnRecover->SetActive(!InitMark::Instance().isAndroid);
  const PlayerData& player = PlayerData::Instance();
  if (!player.IsVIP()) return SetState(VIPPurchasePanelState::NoVIP);
  SetState(player.isLifeVIP() ? VIPPurchasePanelState::LiftVIP : VIPPurchasePanelState::MonthVIP);
}

void VIPPurchasePanel::SetState(VIPPurchasePanelState state) {
  state_ = state;
  if (state == VIPPurchasePanelState::LiftVIP) return RefreshAsLifeVIP();
  if (state == VIPPurchasePanelState::MonthVIP) return RefreshAsMonthVIP();
  // Any other value, Default included, is treated as no membership, and state() reports it so.
  state_ = VIPPurchasePanelState::NoVIP;
  RefreshAsNoVIP();
}

void VIPPurchasePanel::RefreshAsNoVIP() {
  groupTitle->SetActive(true);
  groupLeftTime->SetActive(false);
  groupBuy->SetActive(true);
  groupAll->SetSize(kBodyWithOffers);
  RefreshItems();
  // -1 switches off the check in OnUpdate, as there is no end to wait for.
  nextRefreshTime = -1;
}

void VIPPurchasePanel::RefreshAsMonthVIP() {
  const int64_t end = PlayerData::Instance().membership;
  groupTitle->SetActive(false);
  groupLeftTime->SetActive(true);
  labelLeftTime->SetText(
      TextEx::Format_Try("您的特权剩余{0}天", OfferText::DaysLeft(end, TimeUtil::ServerTime())));
  labelEndTime->node().SetActive(true);
  labelEndTime->SetText(OfferText::EndDate(end));
  groupBuy->SetActive(true);
  groupAll->SetSize(kBodyWithOffers);
  RefreshItems();
  // At this moment OnUpdate refreshes the window, so a membership that runs out while it is open
  // is noticed without an event.
  nextRefreshTime = end;
}

void VIPPurchasePanel::RefreshAsLifeVIP() {
  groupTitle->SetActive(false);
  groupLeftTime->SetActive(true);
  labelLeftTime->SetText("您已拥有永久特权");
  labelEndTime->node().SetActive(false);
  // The rows are not refilled here, since the whole buying group is hidden.
  groupBuy->SetActive(false);
  groupAll->SetSize(kBodyForLife);
  nextRefreshTime = -1;
}

// Row i shows offer i. The server may send fewer offers than there are rows, or more: a row without one
// hides, and an offer without a row is not sold here.
void VIPPurchasePanel::RefreshItems() {
  const auto& offers = ConfigMgr::Instance().GetOnlineConf().iap->membership;
  for (size_t row = 0; row < listItem.size(); ++row) {
    if (!listItem[row]) continue;
    listItem[row]->SetConf(row < offers.size() ? std::optional(offers[row]) : std::nullopt);
  }
  // The chosen kind may have gained or lost its offer, or its name may have changed.
  RefreshButton();
}

void VIPPurchasePanel::SwitchType(VIPType type) {
  // selectType_ starts as Default, so the first choice of Life or Month gets past this.
  if (type == selectType_) return;
  selectType_ = type;
  for (const Ref<VIPPurchaseItem>& row : listItem) {
    // A kind without an offer can still be the chosen one, but no row is marked and the button
    // stays disabled.
    if (row) row->SetSelected(row->type == type && row->conf());
  }
  RefreshButton();
}

void VIPPurchasePanel::RefreshButton() {
  const ConfVIP* offer = Offered(selectType_);
  labelBtn->SetText(offer ? "购买" + offer->info + "特权" : "购买特权");
  btnBuy->SetInteractable(offer != nullptr);
}

// Rows are filled by position but searched by their type, so the layout's row order has to match
// the server's: offer 0 is found as Life only if row 0 is of that type. The pointer leads into the
// row's own copy and holds until its next SetConf, so use it at once.
const ConfVIP* VIPPurchasePanel::Offered(VIPType type) const {
  for (const Ref<VIPPurchaseItem>& row : listItem) {
    if (!row || row->type != type) continue;
    if (const std::optional<ConfVIP>& conf = row->conf()) return &*conf;
  }
  return nullptr;
}

void VIPPurchasePanel::OnTypeSelect(const VIPPurchaseItem& item) { SwitchType(item.type); }

void VIPPurchasePanel::OnBtnBuyClick() {
  // Looked up again at the click, so the goods are those of the offer the row holds now.
  if (const ConfVIP* offer = Offered(selectType_)) IAPManager::StartPurchase(offer->goodsID, false);
}

void VIPPurchasePanel::OnPurchaseResult(const std::string&, bool success) {
  if (success) Hide();
}

void VIPPurchasePanel::OnBtnServiceClick() {
  if (!InitMark::Instance().hasNetwork) return CommonUtils::ShowToast("无法连接，请检查网络", 3000);
  TrackUtil::Track("vip_help", {{"item", "vip_help"}, {"kind", "vip"}});
  AppManager::LaunchMiniProgram();
}

void VIPPurchasePanel::OnBtnRecoverBought() { IAPManager::RestorePurchase(); }

void VIPPurchasePanel::OnUpdate() {
  // The first test keeps -1 from counting as a time long past, which would refresh on each update.
  if (nextRefreshTime > 0 && TimeUtil::ServerTime() >= nextRefreshTime) RefreshUI();
}

Task<> VIPPurchasePanel::Hide() {
  if (std::exchange(hiding_, true)) co_return;
  co_await animation->PlayOnCloseAnimation();
  node().Destroy();
  // The opener's mark is read before it is cleared, and clearing it keeps it from applying to the
  // next opening. After Destroy only shared state is used, none of the panel's members.
  if (statics().fromType != kFromBox) Events().OnFlowAdState.Raise(true);
  statics().fromType.clear();
}

// Undoes the three subscriptions made in Init.
void VIPPurchasePanel::OnDestroy() {
  Events().OnNextDay.RemoveAll(this);
  Events().OnUserDataChange.RemoveAll(this);
  Events().OnPurchaseResult.RemoveAll(this);
}

void VIPPurchasePanel::Describe(Fields& fields) {
  fields.Part("groupAll", groupAll);
  fields.Part("btnRecover", btnRecover);
  fields.Part("groupTitle", groupTitle);
  fields.Part("groupLeftTime", groupLeftTime);
  fields.Part("labelLeftTime", labelLeftTime);
  fields.Part("labelEndTime", labelEndTime);
  fields.Part("groupBuy", groupBuy);
  fields.Value("listItem", listItem);
  fields.Part("labelBtn", labelBtn);
  fields.Part("btnBuy", btnBuy);
  fields.Sibling("animation", animation);
  fields.Action("OnBtnBuyClick", this, &VIPPurchasePanel::OnBtnBuyClick);
  fields.Action("OnBtnCloseClick", this, &VIPPurchasePanel::OnBtnCloseClick);
  fields.Action("OnBtnServiceClick", this, &VIPPurchasePanel::OnBtnServiceClick);
  fields.Action("OnBtnRecoverBought", this, &VIPPurchasePanel::OnBtnRecoverBought);
}

}  // namespace game
