// The end of a purchase: the companion's answer, the key data that the server now holds, and the word to the
// player and the open windows.
#include <fmt/format.h>

#include <array>

#include "data/init_mark.h"
#include "data/player_data.h"
#include "framework/dialogs/common_confirm.h"
#include "framework/dialogs/common_tip.h"
#include "framework/dialogs/waiting.h"
#include "framework/events/game_global.h"
#include "framework/util/common_utils.h"
#include "framework/util/log.h"
#include "home/purchase/iap_manager.h"
#include "net/login/app_login_manager.h"
#include "platform_bridge/analytics/track_util.h"

namespace game {
namespace {

constexpr int kCancelled = -30002;
constexpr int kDelayed = -30003;
constexpr char kDelayedText[] =
    "购买失败，可能是延迟引起的，请在5分钟后重新打开游戏，商品将自动到账，若未到账请联系客服帮您解决。";
constexpr char kLinkWechatText[] = "检测到您未登录微信，登录后可避免账户丢失，是否登录？";
// Goods that are worth keeping beyond this phone.
constexpr std::array<std::string_view, 3> kKeepsakeTypes = {"32", "10", "11"};

// A cancelled purchase is tracked as "cancel", a delayed one as "fail"; both still raise the event
// with false, so that listeners learn the purchase is over.
void Failed(const std::string& goodsID, int errorCode) {
  TrackUtil::Track("purchase", {{"goodsId", goodsID},
                                {"step", errorCode == kCancelled ? "cancel" : "fail"},
                                {"errorCode", errorCode}});
  Waiting::HideWaiting();
  if (errorCode == kDelayed) {
    // Not awaited: the event below goes out without waiting for the player to answer the dialog.
    CommonConfirm::ShowConfirmAsync(
        {.tip = kDelayedText, .textSize = 32, .textAnchor = TextAnchor::MiddleLeft});
  } else {
    CommonUtils::ShowToast("购买失败", 2000);
  }
  Events().OnPurchaseResult.Raise(goodsID, false);
}

// The goods type must be one of the keepsakes, on Android with WeChat available. type is tested
// before it is dereferenced, as goods in none of the shop's lists have no type.
bool InvitesWechatLink(const std::string& goodsID) {
  const InitMark& mark = InitMark::Instance();
  const std::optional<std::string> type = IAPManager::getIapType(goodsID);
  return mark.wechatAvailable() && mark.isAndroid && type && std::ranges::count(kKeepsakeTypes, *type) > 0;
}

}  // namespace

// A failure ends in Failed. After a success the order matters: the pull first, then the event, so
// that listeners run after the key data was asked for, then the tip, which is left out when
// hasGift is set.
Task<> IAPManager::PurchaseResult(std::string goodsID, int errorCode, std::string errMsg) {
  Log::Info(fmt::format("PurchaseResult: {} {}", errorCode, errMsg));
  if (errorCode != 0) co_return Failed(goodsID, errorCode);
  TrackUtil::Track("purchase", {{"goodsId", goodsID}, {"step", "success"}});
  {
    // The spinner goes even if the pull is cut short.
    struct HidesSpinner {
      ~HidesSpinner() { Waiting::HideWaiting(); }
    } spinner;
    co_await AppLoginManager::TrySyncKeyInfo();
    Events().OnPurchaseResult.Raise(goodsID, true);
    if (!PlayerData::Instance().hasGift) CommonTip::Show("购买成功");
  }
  // Outside the block above, so the spinner is told to go before the WeChat question appears. Any
  // answer but confirm ends the purchase here.
  if (!InvitesWechatLink(goodsID)) co_return;
  const CommonConfirmState answer = co_await CommonConfirm::ShowConfirmAsync(
      {.tip = kLinkWechatText, .textAnchor = TextAnchor::MiddleLeft});
  if (answer == CommonConfirmState::confirm) co_await AppLoginManager::WechatLogin();
}

}  // namespace game
