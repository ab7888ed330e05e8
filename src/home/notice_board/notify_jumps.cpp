/*
 * Maps a board's action number to something that can be run later, without running it. Windows are
 * returned as tasks and plain calls are wrapped to look like tasks, so the caller treats both
 * alike. An empty result means there is nothing to open, which lets the caller test a jump before
 * offering it.
 */
#include "home/notice_board/notify_jumps.h"

#include "data/init_mark.h"
#include "framework/events/game_global.h"
#include "home/home.h"
#include "home/notice_board/notify_jump_type.h"
#include "home/notice_board/notify_links.h"
#include "home/shop/shop_panel.h"
#include "home/vip/vip_purchase_panel.h"
#include "platform_bridge/native_interface.h"

namespace game {
namespace {

Task<> Done() { co_return; }

// The action is moved into the wrapper, runs when the jump is called, and is followed by a task
// that has nothing left to do.
NotifyJump Now(std::function<void()> action) {
  return [action = std::move(action)] {
    action();
    return Done();
  };
}

Task<> OpenShop() { co_await ShopPanel::Show(); }
Task<> OpenLifeVip() { co_await VIPPurchasePanel::Show(VIPType::Life); }

void OpenDress() {
  // Looked up when the jump runs, since the home screen may not exist then.
  if (Home::instance()) Home::instance()->OnDressClick();
}

NotifyJump ModeJump(NotifyJumpType type) {
  const NotifyLinks& links = NotifyLinks::Instance();
  switch (type) {
    case NotifyJumpType::Judge: return links.showJudge;
    case NotifyJumpType::Poem: return links.showPoem;
    case NotifyJumpType::Long: return links.showIdiomChain;
    case NotifyJumpType::Lottery: return links.showLottery;
    case NotifyJumpType::BoardActionFestival: return links.showFestivalDraw;
    default: return {};
  }
}

}  // namespace

NotifyJump NotifyJumpFor(int action) {
  switch (static_cast<NotifyJumpType>(action)) {
    case NotifyJumpType::Shop: return OpenShop;
    case NotifyJumpType::VIP: return OpenLifeVip;
    case NotifyJumpType::Update:
      // Outside the native app the jump is empty, so the picture has nothing to lead to.
      return InitMark::Instance().isNativeApp ? Now(NativeInterface::GotoAppStore) : NotifyJump();
    case NotifyJumpType::Decorate: return Now(OpenDress);
    case NotifyJumpType::RealName: return Now(NativeInterface::showRealNameView);
    case NotifyJumpType::NormalLevel: return Now([] { Events().StartLevel.Raise(); });
    // Default and numbers beyond the enum, such as 99, also pass through here and come back empty.
    default: return ModeJump(static_cast<NotifyJumpType>(action));
  }
}

}  // namespace game
