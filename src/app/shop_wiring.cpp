/*
 * Joins the shop's windows and the purchase manager to the bridge, the ads, the box, the energy
 * and the item windows. Purchase results flow from the bridge into IAPManager, while requests for
 * a payment type or a membership flow the other way and open a window.
 */
#include "app/shop_wiring.h"

#include "home/energy/energy_links.h"
#include "home/home_links.h"
#include "home/purchase/iap_manager.h"
#include "home/purchase/payment_select_panel.h"
#include "home/shop/shop_panel.h"
#include "home/vip/vip_purchase_panel.h"
#include "platform_bridge/ads/ad_links.h"
#include "platform_bridge/bridge_links.h"
#include "rewards/box/box_links.h"
#include "rewards/popup/item_receive_links.h"

namespace game {
namespace {

Task<std::optional<int>> ChoosePayment() {
  const std::optional<PaymentType> chosen = co_await PaymentSelectPanel::Show();
  // The bridge link carries a plain int, so the enum is cast. Leaving the chooser without a choice
  // stays an empty optional, distinct from a type whose number is 0.
  co_return chosen ? std::optional(static_cast<int>(*chosen)) : std::nullopt;
}

Task<> ShowLifeVip() { co_await VIPPurchasePanel::Show(VIPType::Life); }

// The box stays open beneath the membership window, which must not bring the banner ad back.
Task<> ShowLifeVipFrom(std::string fromType) {
  // Set before the window opens, so that it is already in place when the panel starts.
  VIPPurchasePanel::statics().fromType = std::move(fromType);
  co_await ShowLifeVip();
}

// Every window that offers the membership opens the same one, with the lifetime kind chosen.
void LinkMembershipOffers() {
  AdLinks::Instance().showLifeVip = ShowLifeVip;
  BoxLinks::Instance().showLifeVip = ShowLifeVipFrom;
  // This link does not wait: the task is started and dropped, whereas the links above hand theirs
  // to the caller.
  ItemReceiveLinks::Instance().showLifeMembership = [] { ShowLifeVip(); };
  EnergyLinks& energy = EnergyLinks::Instance();
  energy.showLifeMembership = ShowLifeVip;
  // Read at each call, since the flag changes after the wiring.
  energy.membershipShowed = [] { return VIPPurchasePanel::statics().isShowed; };
}

}  // namespace

void WireShop() {
  BridgeLinks& bridge = BridgeLinks::Instance();
  bridge.choosePayment = ChoosePayment;
  bridge.purchaseResult = [](const std::string& goodsId, int errorCode, const std::string& errorMsg) {
    IAPManager::PurchaseResult(goodsId, errorCode, errorMsg);
  };
  bridge.restorePurchasesResult = [](int errorCode, const std::string& errorMsg) {
    IAPManager::RestorePurchasesResult(errorCode, errorMsg);
  };
  bridge.startPurchaseFromAppStore = IAPManager::StartPurchaseFromAppStore;
  LinkMembershipOffers();
  // The link wants a task without a result, so the wrapper awaits the shop and drops what it
  // returns.
  HomeLinks::Instance().showShop = []() -> Task<> { co_await ShopPanel::Show(); };
}

}  // namespace game
