/*
 * Starts purchases and restores through the phone's companion and handles a restore's answer. A
 * restore raises a counter, puts up a spinner that waits on it, and only then asks the companion.
 * Either RestorePurchasesResult settles the counter or the wait gives up by itself, and the shared
 * RestoreState decides which of the two tells the player. The lookups at the end search the online
 * shop config by goods id.
 */
#include "home/purchase/iap_manager.h"

#include <fmt/format.h>

#include <charconv>

#include "config/config_mgr.h"
#include "data/init_mark.h"
#include "engine/engine.h"
#include "framework/dialogs/common_tip.h"
#include "framework/dialogs/waiting.h"
#include "framework/events/game_global.h"
#include "framework/time/time_util.h"
#include "framework/util/common_utils.h"
#include "framework/util/log.h"
#include "home/shop/shop_panel.h"
#include "home/vip/vip_purchase_panel.h"
#include "net/login/app_login_manager.h"
#include "platform_bridge/analytics/track_util.h"
#include "platform_bridge/native_interface.h"

namespace game {
namespace {

constexpr char kNoNetwork[] = "无法连接，请检查网络";
constexpr int kToastMs = 2000;
constexpr int64_t kRestoreGap = 30;

// What the restore in flight is waiting for; it lets go of the spinner when answered or given up on.
struct RestoreState {
  int asked = 0;
  int answered = 0;
  // An answer is being worked through: no give-up may cut across it.
  bool answering = false;
  // The last restore was given up on and the player told so: its answer, should it come, is too late.
  bool gaveUp = false;

  bool waiting() const { return answered < asked; }
};

RestoreState& Restore() { return Singleton<RestoreState>(); }

// Runs beside the restore, which does not await it. Each wait keeps its own number: with asked at
// 2 and answered at 1 the second still waits, until answered reaches 2.
Task<> HoldSpinnerUntilAnswered(int asked) {
  const Waiting::Scope spinner;
  const double giveUpAt = TimeUtil::UnixNow() + IAPManager::kRestoreWait;
  co_await Until(
      [asked, giveUpAt] {
        return Restore().answered >= asked || (!Restore().answering && TimeUtil::UnixNow() >= giveUpAt);
      },
      0.1);
  if (Restore().answered >= asked) co_return;
  Log::Warn("RestorePurchase: no answer");
  Restore().answered = asked;
  Restore().gaveUp = true;
  Events().OnRestorePurchaseResult.Raise(false);
  CommonUtils::ShowToast("恢复购买失败", kToastMs);
}

}  // namespace

void IAPManager::StartPurchase(const std::string& goodsID, bool isFromAppStore) {
  Log::Info(fmt::format("StartPurchase: {} {}", goodsID, isFromAppStore));
  if (!InitMark::Instance().hasNetwork) return CommonUtils::ShowToast(kNoNetwork, kToastMs);
  NativeInterface::StartPurchase(goodsID);
  TrackUtil::Track("purchase", {{"isFromAppStore", isFromAppStore}, {"goodsId", goodsID}, {"step", "start"}});
}

void IAPManager::StartPurchaseFromAppStore(const std::string& goodsID) {
  Log::Info("StartPurchaseFromAppStore: ", goodsID);
  TrackUtil::Track("jumpFromAppStore", {{"goodsId", goodsID}});
  // The window goes up first and stays even if StartPurchase then refuses for want of a network.
  ShowPurchasePanel(goodsID);
  StartPurchase(goodsID, true);
}

void IAPManager::ShowPurchasePanel(const std::string& goodsID) {
  const int row = isVIPGoods(goodsID);
  if (row == static_cast<int>(VIPType::Default)) {
    ShopPanel::Show();
  } else {
    VIPPurchasePanel::Show(static_cast<VIPType>(row));
  }
}

void IAPManager::RestorePurchase() {
  if (!InitMark::Instance().hasNetwork) return CommonUtils::ShowToast(kNoNetwork, kToastMs);
  const int64_t now = TimeUtil::ServerTime();
  // After a restore at 1000, a press at 1029 is refused and one at 1030 goes through. The time is
  // stored before any answer, so a failed restore counts too; a press without network does not.
  if (now < GetLastRestoreTime() + kRestoreGap)
    return CommonUtils::ShowToast("刚刚尝试过恢复，请稍后重试", kToastMs);
  SetLastRestoreTime(now);
  Restore().gaveUp = false;
  // asked goes up before the companion is called, so that even an immediate answer finds a restore
  // waiting and takes its spinner down.
  HoldSpinnerUntilAnswered(++Restore().asked);
  NativeInterface::RestorePurchase();
  TrackUtil::Track("restore_purchase", {{"step", "start"}});
}

Task<> IAPManager::RestorePurchasesResult(int errorCode, std::string errorMsg) {
  Log::Info(fmt::format("RestorePurchasesResult: {} {}", errorCode, errorMsg));
  // The player was told that the restore failed already, and the spinner up now may be another's.
  if (Restore().gaveUp || Restore().answering) {
    Log::Warn("RestorePurchasesResult: too late, or answered already");
    co_return;
  }
  // Stays set across the pull below, which may outlast kRestoreWait; without it the wait could
  // report a failure after the success tip.
  Restore().answering = true;
  // The spinner is the restore's only while one waits; however this ends, it goes with it then.
  struct Answered {
    bool ours = Restore().waiting();
    ~Answered() {
      Restore().answering = false;
      if (!ours) return;
      Restore().answered = Restore().asked;
      Waiting::HideWaiting();
    }
  } answered;
  if (errorCode != 0) {
    TrackUtil::Track("restore_purchase", {{"step", "fail"}, {"errorCode", errorCode}});
    if (answered.ours) Waiting::HideWaiting();
    Events().OnRestorePurchaseResult.Raise(false);
    CommonUtils::ShowToast("恢复购买失败", kToastMs);
    co_return;
  }
  TrackUtil::Track("restore_purchase", {{"step", "success"}, {"errorCode", 0}});
  CommonTip::Show("恢复购买成功");
  co_await AppLoginManager::TrySyncKeyInfo();
  // Held back until the pull has ended, so that listeners do not run on key data from before it.
  Events().OnRestorePurchaseResult.Raise(true);
}

int64_t IAPManager::GetLastRestoreTime() {
  const std::string text = Engine::Instance().preferences().GetString(kRestoreKey);
  int64_t time = 0;
  // The whole text must be a number that fits: "17x" stops at the x and gives 0, as does an
  // overflowing one. From 0 the gap check lets the next restore through.
  const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), time);
  return fault == std::errc() && end == text.data() + text.size() ? time : 0;
}

void IAPManager::SetLastRestoreTime(int64_t serverTime) {
  Engine::Instance().preferences().SetString(kRestoreKey, std::to_string(serverTime));
}

// The row number doubles as the VIPType, so the config's order of memberships must match that
// enum: goods in the second offer give 1.
int IAPManager::isVIPGoods(const std::string& goodsID) {
  const auto& offers = ConfigMgr::Instance().GetOnlineConf().iap->membership;
  for (size_t at = 0; at < offers.size(); ++at) {
    if (offers[at].goodsID == goodsID) return static_cast<int>(at);
  }
  return static_cast<int>(VIPType::Default);
}

// The first match wins, so an id listed both as a membership and as a gift gets the membership's
// type.
std::optional<std::string> IAPManager::getIapType(const std::string& goodsId) {
  const ConfShop& shop = *ConfigMgr::Instance().GetOnlineConf().iap;
  for (const ConfVIP& offer : shop.membership) {
    if (offer.goodsID == goodsId) return offer.type;
  }
  for (const auto* shelf : {&shop.itemPack.listGiftDouble, &shop.itemPack.listGiftSingle}) {
    for (const ConfGift& offer : *shelf) {
      if (offer.goodsID == goodsId) return offer.type;
    }
  }
  return std::nullopt;
}

}  // namespace game
