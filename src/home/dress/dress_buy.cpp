#include <fmt/format.h>

#include <algorithm>

#include "config/config_mgr.h"
#include "data/player_data.h"
#include "engine/core/scoped_flag.h"
#include "framework/dialogs/waiting.h"
#include "framework/events/game_global.h"
#include "framework/util/common_utils.h"
#include "home/dress/dress_buy_confirm.h"
#include "home/dress/dress_events.h"
#include "home/dress/dress_item.h"
#include "net/login/app_login_manager.h"
#include "net/requests/progress.h"
#include "platform_bridge/analytics/track_util.h"

// Buying a locked item, or being told how to earn it.
namespace game {
namespace {

// The spring event's prize of every type.
constexpr int kSpringItem = 6;

DressBuyParam AskFor(const ConfDressInfo& item) {
  if (item.did == kSpringItem) return {item.cost, "2020新年限定装扮\n（参与“年兽来袭”活动获取）", "前往活动"};
  if (item.cost <= 0)
    return {item.cost,
            fmt::format("完成第<size=40><color=#FF9000> {} </color></size>关后解锁", item.level - 1), ""};
  return {item.cost, "暂未拥有该装扮，立即购买?", ""};
}

// A locked item with no price is earned by playing, or in the spring event.
void GoEarn(const ConfDressInfo& item) {
  const SpringState spring = ConfigMgr::Instance().GetOnlineConf().theSpring.state();
  if (item.did == kSpringItem && spring == SpringState::Close) {
    CommonUtils::ShowToast("活动已结束", 2000);
    return;
  }
  Events().StartLevel.Raise();
  DressEvents::Instance().OnDressState.Raise(false);
}

// Kept at once, so that the item opens even when the read of the bought set that follows fails.
void RecordBought(const ConfDressInfo& item) {
  PlayerData& player = PlayerData::Instance();
  if (!player.dress) player.dress.emplace();
  std::vector<int>& bought = player.dress->purchase[item.dtype];
  if (std::ranges::find(bought, item.did) == bought.end()) bought.push_back(item.did);
  Events().OnLocalDataChanged.Raise();
}

// Given up after a reply that broke off: the server may have sold the item all the same, and then refused the
// retry as owned. Its bought set and ingots tell, so the player sees the purchase now, not at the next login.
Task<bool> BoughtAllTheSame(ConfDressInfo item) {
  const PlayerData& player = PlayerData::Instance();
  const auto owned = [&] {
    if (!player.dress) return false;
    const auto bought = player.dress->purchase.find(item.dtype);
    return bought != player.dress->purchase.end() &&
           std::ranges::find(bought->second, item.did) != bought->second.end();
  };
  const Waiting::Scope spinner;
  co_await PlayerData::Instance().ParseDressData(false);
  if (!owned()) co_return false;
  co_await AppLoginManager::TrySyncKeyInfo();
  co_return true;
}

}  // namespace

Task<bool> DressItem::Buy() {
  bool& buying = DressBuying::Instance();
  if (buying) co_return false;
  const ConfDressInfo item = mItemData;
  const int result = co_await DressBuyConfirm::ShowConfirmAsync(AskFor(item));
  if (result == DressBuyConfirm::kCancel) co_return true;  // Tried on, not bought.
  if (result != DressBuyConfirm::kOk) co_return false;
  if (item.cost <= 0) {
    GoEarn(item);
    co_return false;
  }
  PlayerData& player = PlayerData::Instance();
  if (player.diamond < item.cost) {
    CommonUtils::ShowToast("元宝不足", 1000);
    co_return false;
  }
  Requets::DecorateBuy request;
  request.uid = player.uid;
  request.dtype = item.dtype;
  request.did = item.did;
  {
    const ScopedFlag busy(buying);
    if (co_await CommonUtils::CheckRequest(request, true, true, false)) {
      RecordBought(item);
      player.AddDiamond(-item.cost);
    } else if (!co_await BoughtAllTheSame(item)) {
      CommonUtils::ShowToast("购买失败", 1000);
      co_return false;
    }
    TrackUtil::Track("dress_unlock", {{"id", item.dtype + "_" + std::to_string(item.did)}});
  }
  // The read marks the item new and brings what else the server holds; the item is open without it.
  player.ParseDressData(false);
  CommonUtils::ShowToast("购买成功", 1000);
  co_return true;
}

}  // namespace game
