/*
 * Fills the link tables of the home screen, notice board, finish screen and level with the
 * lottery's and the festival's windows, and gives the lottery a way back to the home screen. The
 * lambdas look up Home when they are called, so wiring may run before a home screen exists.
 */
#include "app/lottery_wiring.h"

#include "cash_bag/festival/act_double_reward_panel.h"
#include "cash_bag/festival/act_random_panel.h"
#include "cash_bag/lottery/lottery_data.h"
#include "cash_bag/lottery/lottery_layer.h"
#include "cash_bag/lottery/lottery_links.h"
#include "home/home.h"
#include "home/home_links.h"
#include "home/notice_board/notify_links.h"
#include "home/scenery/home_bg.h"
#include "puzzle/level/level_links.h"
#include "rewards/finish/finish_links.h"

namespace game {

void WireLottery() {
  LotteryLinks& lottery = LotteryLinks::Instance();
  lottery.homeScenery = [] {
    const Ref<Home>& home = Home::instance();
    // Empty when there is no home screen or it has no background yet, so callers must test it.
    return home && home->CurrentBG ? Ref(home->CurrentBG->node()) : Ref<Node>();
  };
  lottery.hideHome = [] {
    if (const Ref<Home>& home = Home::instance()) home->node().SetActive(false);
  };
  lottery.showHome = [] {
    const Ref<Home>& home = Home::instance();
    // Without a home screen the call does nothing.
    if (!home) return;
    home->node().SetActive(true);
    home->RefreshAll();
  };

  HomeLinks& home = HomeLinks::Instance();
  home.showLottery = LotteryLayer::Show;
  // Asked afresh at each call, so the answer follows the lottery's current data.
  home.lotteryHasFreeTime = [] { return LotteryData::Instance().HasFreeTime(); };
  home.showFestivalDraw = ActRandomPanel::Show;
  NotifyLinks& notify = NotifyLinks::Instance();
  notify.showLottery = LotteryLayer::Show;
  notify.showFestivalDraw = ActRandomPanel::Show;
  FinishLinks& finish = FinishLinks::Instance();
  finish.showFestivalDraw = ActRandomPanel::Show;
  finish.isFestivalDrawShowing = ActRandomPanel::isShowing;
  // The link passes two plain arguments; the panel takes one parameter struct, so they are packed
  // here and the button reference is moved in.
  finish.showFestivalDouble = [](int count, Ref<Node> button) {
    return ActDoubleRewardPanel::Show({.count = count, .obj = std::move(button)});
  };
  LevelLinks::Instance().showFestivalDraw = ActRandomPanel::Show;
}

}  // namespace game
