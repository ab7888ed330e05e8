/*
 * Fills the shop window with cards built from the online offers and keeps it current while it is
 * open. Opening clears the shop's red dot, subscribes to player and purchase events and builds the
 * cards before the opening animation plays. Each change of the player's data throws the cards away
 * and builds them again. A successful purchase or the close button leads to Hide, which animates
 * and then destroys the node, and OnDestroy drops the subscriptions.
 */
#include "home/shop/shop_panel.h"

#include "config/config_mgr.h"
#include "data/init_mark.h"
#include "data/player_data.h"
#include "data/red_dot_mgr.h"
#include "engine/layout/layout.h"
#include "engine/scene/fields.h"
#include "framework/assets/assets_manager.h"
#include "framework/events/game_global.h"
#include "framework/util/common_utils.h"
#include "framework/windows/ui_manager.h"
#include "home/purchase/iap_manager.h"
#include "home/shop/shop_gift_cards.h"
#include "platform_bridge/analytics/track_util.h"
#include "platform_bridge/app_manager.h"
#include "ui_toolkit/panels/on_show_ani.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {
namespace {

constexpr Vec2 kBodyWithSingles = {568, 800};
constexpr Vec2 kBodyDoublesOnly = {568, 583};
constexpr size_t kDoubleSlots = 2;

// Puts a new copy of the layout under the parent and returns the card component on it. The next
// DestroyChildren on that parent ends the card, so don't keep the reference.
template <class Card>
Card& NewCard(const char* layout, Node& parent) {
  return AssetsManager::Load<Layout>(layout)->Instantiate(parent).template Require<Card>();
}

}  // namespace

REGISTER_COMPONENT(ShopPanel);

Task<Ref<Node>> ShopPanel::Show() { return UIManager::ShowUI(kLayout); }

Task<> ShopPanel::OnShowAsync(std::any) {
  Init();
  co_await animation->PlayOnShowAnimation();
}

// Run once for each opening: every Add here is matched by one RemoveAll in OnDestroy.
void ShopPanel::Init() {
  RedDotMgr::Instance().Clear(RedDotType::Shop);
  Events().OnUserDataChange.Add(this, &ShopPanel::RefreshUI);
  Events().OnPurchaseResult.Add(this, &ShopPanel::OnPurchaseResult);
  RefreshUI();
}

// All at once, so that two refreshes cannot interleave and lay out their cards twice.
void ShopPanel::RefreshUI() {
  btnRecover->SetActive(!InitMark::Instance().isAndroid);
  const ConfShop& shop = *ConfigMgr::Instance().GetOnlineConf().iap;
  // The old cards go first, or each refresh would add a second set below them.
  CommonUtils::DestroyChildren(*groupDouble);
  for (const ConfGift& offer : shop.itemPack.listGiftDouble) {
    std::vector<GiftItem> items = GiftItem::From(offer, kDoubleSlots);
    // A card with nothing on it sells nothing.
    if (items.empty()) continue;
    // The card gets its own copy of the offer, so it does not point into the config.
    NewCard<ShopGiftDouble>(ShopGiftDouble::kLayout, *groupDouble).SetData({std::move(items), offer});
  }
  // Emptied before the check for endless energy, so that single cards already on show vanish when
  // the player gains it while the window is open.
  CommonUtils::DestroyChildren(*groupSingle);
  const bool endless = PlayerData::Instance().IsEnergyInfinite();
  // Energy without end needs no refills, and the space they leave says why.
  labelSingleTitle->SetText(endless ? "您已拥有无限体力" : "体力补给");
  if (endless) return groupAll->SetSize(kBodyDoublesOnly);
  groupAll->SetSize(kBodyWithSingles);
  for (const ConfGift& offer : shop.itemPack.listGiftSingle) {
    const std::vector<GiftItem> items = GiftItem::From(offer, 1);
    if (items.empty()) continue;
    NewCard<ShopGiftSingle>(ShopGiftSingle::kLayout, *groupSingle).SetData({items.front(), offer});
  }
}

// Any successful purchase closes the window, whichever goods it was for; a failed one leaves it
// open for another try.
void ShopPanel::OnPurchaseResult(const std::string&, bool success) {
  if (success) Hide();
}

void ShopPanel::OnBtnRecoverBoughtClick() { IAPManager::RestorePurchase(); }

void ShopPanel::OnBtnServiceClick() {
  // Offline, the player gets only the toast: nothing is tracked or launched.
  if (!InitMark::Instance().hasNetwork) return CommonUtils::ShowToast("无法连接，请检查网络", 3000);
  TrackUtil::Track("vip_help", {{"item", "vip_help"}, {"kind", "shop"}});
  AppManager::LaunchMiniProgram();
}

Task<> ShopPanel::Hide() {
  // The close button and a purchase result can both get here. The first call sets the flag and the
  // later ones end at once, so the animation and the Destroy run one time.
  if (std::exchange(hiding_, true)) co_return;
  co_await animation->PlayOnCloseAnimation();
  node().Destroy();
}

// Without this, a later event would still call a panel that is gone.
void ShopPanel::OnDestroy() {
  Events().OnUserDataChange.RemoveAll(this);
  Events().OnPurchaseResult.RemoveAll(this);
}

void ShopPanel::Describe(Fields& fields) {
  fields.Part("groupAll", groupAll);
  fields.Part("groupDouble", groupDouble);
  fields.Part("groupSingle", groupSingle);
  fields.Part("labelSingleTitle", labelSingleTitle);
  fields.Part("btnRecover", btnRecover);
  fields.Sibling("animation", animation);
  fields.Action("OnCloseClick", this, &ShopPanel::OnCloseClick);
  fields.Action("OnBtnRecoverBoughtClick", this, &ShopPanel::OnBtnRecoverBoughtClick);
  fields.Action("OnBtnServiceClick", this, &ShopPanel::OnBtnServiceClick);
}

}  // namespace game
