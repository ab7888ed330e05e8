/*
 * Makes the cash bags available to the rest of the game through link tables, so that progress,
 * board, level, home, login and start-up code need not include them. Most links point straight at
 * RedBagManager, and small adapters cover the cases where the account may be unknown. In the other
 * direction, two of the manager's events refresh the home screen's buttons.
 */
#include "app/cash_bag_wiring.h"

#include "app/start_up.h"
#include "cash_bag/bags/red_bag_manager.h"
#include "cash_bag/bags/red_bag_open_panel.h"
#include "cash_bag/bags/redbag_icon.h"
#include "data/player_data.h"
#include "data/progress/progress_links.h"
#include "framework/util/common_utils.h"
#include "home/home.h"
#include "home/home_links.h"
#include "net/login/app_login_manager.h"
#include "puzzle/board/board_links.h"
#include "puzzle/level/level_links.h"

namespace game {
namespace {

bool Showing() { return RedBagOpenPanel::isShowing(); }

// The fortune god may become due once the collected cash has grown.
void RefreshHomeUpButton() {
  // The events can fire while no Home exists, and then there is no button to refresh.
  if (const Ref<Home>& home = Home::instance()) home->UpdateBtnState();
}

Task<> FetchAccount() { co_await RedBagManager::UpdateRedUserInfo(false); }

// WeChat has just been bound: the next withdrawal may go ahead.
Task<> OnWechatBound() {
  auto& info = RedBagManager::RedInfo();
  // Without a known account there is nothing to mark as bound, and no request is sent.
  if (!info) co_return;
  // Set before the request, so that code running while it is under way already sees the account as
  // bound.
  info->hasWxAuth = true;
  co_await RedBagManager::UpdateRedUserInfo(false);
}

void TakeLevelRedBag() {
  if (std::optional<RedBagInfo> bag = PlayerData::Instance().GetLevelRedBagInfo()) {
    // The bag is moved out of the local optional; a level without a bag leaves everything as it
    // was.
    RedBagManager::OnGetRedBag(std::move(*bag), true, false);
  }
}

}  // namespace

void WireCashBags() {
  ProgressLinks& progress = ProgressLinks::Instance();
  progress.getBagInfo = RedBagManager::GetBagInfo;
  progress.addBagInfo = RedBagManager::AddBagInfo;
  progress.checkRedInfo = RedBagManager::CheckRedInfo;
  progress.cashHistory = []() -> std::optional<int> {
    const auto& info = RedBagManager::RedInfo();
    // An unknown account gives nullopt, which callers can tell apart from a known account whose
    // history is 0.
    return info ? std::optional(info->cashHistory) : std::nullopt;
  };
  CommonLinks::Instance().removeBagInfo = RedBagManager::RemoveBagInfo;

  BoardLinks& board = BoardLinks::Instance();
  board.redBagsOpen = RedBagManager::IsOpen;
  board.cashAccountKnown = [] { return RedBagManager::RedInfo().has_value(); };
  board.takeLevelRedBag = TakeLevelRedBag;
  board.redbagIcon = []() -> Node* {
    const Ref<RedbagIcon>& icon = RedbagIcon::current();
    // A borrowed pointer, null when the icon is missing or hidden anywhere up its hierarchy. It
    // should be used at once and not kept, as the node can go away.
    return icon && icon->node().activeInHierarchy() ? &icon->node() : nullptr;
  };
  LevelLinks::Instance().isRedBagShowing = Showing;

  HomeLinks& home = HomeLinks::Instance();
  home.isRedBagShowing = Showing;
  home.checkOpenRedbag = RedBagManager::CheckOpenRedbag;
  home.hasRedInfo = [] { return RedBagManager::RedInfo().has_value(); };
  home.updateRedUserInfo = FetchAccount;
  RedBagManager::OnRedInfo().Add(&RefreshHomeUpButton);
  RedBagManager::OnRedOpen().Add(&RefreshHomeUpButton);

  StartUpLinks::Instance().updateCashAccount = FetchAccount;
  LoginLinks::Instance().wechatBound = OnWechatBound;
}

}  // namespace game
