/*
 * Handles the taps on the home's entries and decides which of them show, move or carry a badge. A
 * tap is tracked where the entry has a page name and then opens its window through HomeLinks, so
 * this code does not depend on the windows themselves. Open tolerates an empty link, and
 * OpenGuarded also blocks touch while it waits. The refresh methods take visibility from HomeGates
 * and badge states from HomeBadges or from links, and write them to the nodes and RedDotMgr.
 */
#include "config/config_mgr.h"
#include "data/init_mark.h"
#include "data/local_setting.h"
#include "data/player_data.h"
#include "data/red_dot_mgr.h"
#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "engine/core/log.h"
#include "engine/core/scoped_flag.h"
#include "framework/time/time_util.h"
#include "framework/time/timer_manager.h"
#include "framework/util/common_utils.h"
#include "framework/util/game_util.h"
#include "home/home.h"
#include "home/home_links.h"
#include "home/home_rules.h"
#include "home/wives/home_wife_scroll.h"
#include "ui_toolkit/tip_bubble.h"
#include "ui_toolkit/touch/disable_touch.h"

// The doors to the other features: what each opens, from which level it shows, and its badge.
namespace game {
namespace {

constexpr float kSlide = 0.2f;
constexpr float kAfterCollection = 2;
constexpr char kNoNetwork[] = "无法连接，请检查网络";

HomeLinks& Links() { return HomeLinks::Instance(); }

// An entry whose window is not there does nothing.
Task<> Open(std::function<Task<>()> link) {
  if (link) co_await link();
}

// Touch stays off until the window is up.
Task<> OpenGuarded(std::function<Task<>()> link) {
  // Lives in the coroutine's frame, so touch returns when the wait ends, and at once if the link
  // is empty.
  const DisableTouch block;
  co_await Open(std::move(link));
}

// An empty link counts as a no, which leaves the badge that depends on it off.
bool Ask(const std::function<bool()>& link) { return link && link(); }

void PlayLooped(Node& button, const char* path, const char* clip) {
  Node* icon = button.Find(path);
  Animator* animator = icon ? icon->Get<Animator>() : nullptr;
  // A clip that is already current is left alone; otherwise each refresh would start the loop
  // over. A missing node, animator or clip is passed over.
  if (animator && animator->HasClip(clip) && animator->clipName() != clip)
    animator->Play(clip, Animator::kForever);
}

}  // namespace

Task<> Home::OnClickRole() {
  LogInfo("OnClickRole");
  co_await OpenGuarded(Links().showHeroPanel);
}

Task<> Home::OnClickHouse() { co_await OpenGuarded(Links().showHousePanel); }

Task<> Home::OnClickFortuneGod() { co_await OpenGuarded(Links().showFortuneGodPanel); }

void Home::OnClickShowWifeLayer() {
  ThisHomeWifeScroll->SetLastOne(false);
  Open(Links().showWifeBook);
}

void Home::OnClickSettingBtn() {
  LogInfo("OnClickSettingBtn");
  Open(Links().showSettings);
}

void Home::OnClickNewYearBtn() {
  OnEnterTrack("year");
  LogInfo("OnClickNewYearBtn");
  Open(Links().showSpring);
}

void Home::OnClickMenuBtn() {
  OnEnterTrack("gameplay");
  LogInfo("OnClickMenuBtn");
  tipBubble->HideTip();
  Open(Links().showMenu);
}

Task<> Home::OnClickCollectBtn() {
  OnEnterTrack("story");
  LogInfo("OnClickCollectBtn");
  if (!Links().showStoryCollection) co_return;
  co_await Links().showStoryCollection();
  // The callback holds a Ref and tests it, because the screen may be gone by the time the delay
  // has run out.
  GameUtil::RunDelay(kAfterCollection, [home = Ref(*this)] {
    if (home) home->UpdateBtnState();
  });
}

void Home::OnClickRankBtn() {
  OnEnterTrack("rank");
  LogInfo("OnClickRankBtn");
  // The tap has been tracked by now, so it counts even without a network.
  if (CommonUtils::CheckNoNetwork(true)) return;
  Open(Links().showRankings);
}

Task<> Home::OnClickFestival() {
  OnEnterTrack("festival");
  LogInfo("OnClickFestival");
  co_await OpenGuarded(Links().showFestivalDraw);
}

void Home::OnDressClick() {
  OnEnterTrack("dress");
  if (Links().showDress) Links().showDress();
  tipBubble->HideTip();
}

Task<> Home::OnBtnShopClick() {
  co_await OpenGuarded(Links().showShop);
  // Tracked only after the wait, where the other entries track the tap first.
  OnEnterTrack("shop");
}

void Home::OnGoldOnlineClick() {
  OnEnterTrack("onlineReward");
  OpenOnlinePack();
}

// The gold's plus button leads to the same pack, and is counted apart.
void Home::OnGoldAddClick() {
  OnEnterTrack("add_gold");
  OpenOnlinePack();
}

void Home::OpenOnlinePack() {
  // Both ways to the pack pass through here, so the network check covers each of them.
  if (!InitMark::Instance().hasNetwork) {
    CommonUtils::ShowToast(kNoNetwork, 3000);
    return;
  }
  Open(Links().showOnlinePack);
}

Task<> Home::OnLotteryBtnClick() {
  // Touch is not blocked for this window; the flag drops further taps until the link's task has
  // ended.
  if (lotterying) co_return;
  const ScopedFlag busy(lotterying);
  co_await Open(Links().showLottery);
}

void Home::RefreshExtraBtnDisplay() {
  // The gates are worked out from the player and the online settings on each call, so nothing here
  // has to be kept in step.
  const HomeGates gates = HomeGates::For(PlayerData::Instance(), ConfigMgr::Instance().GetOnlineConf());
  GameUtil::SetActiveEx(*rankBtn, gates.rank);
  GameUtil::SetActiveEx(*optionBtn, gates.option);
  GameUtil::SetActiveEx(*collectBtn, gates.collect);
  GameUtil::SetActiveEx(*springBtn, gates.spring);
  PlayLooped(*springBtn, "Content/iconNewYear", "idle");
  GameUtil::SetActiveEx(*festivalBtn, gates.festival);
}

void Home::RefreshLotteryBtn() {
  OnEnterTrack("surprise");
  const bool shown = HomeGates::For(PlayerData::Instance(), ConfigMgr::Instance().GetOnlineConf()).lottery;
  GameUtil::SetActiveEx(*lotteryBtn, shown);
  if (!shown) return;
  RedDotMgr::Instance().Set(RedDotType::Lottery, Ask(Links().lotteryHasFreeTime));
  PlayLooped(*lotteryBtn, "Content/icon_draw", "giftbox");
}

void Home::RefreshOnlinePackBtn() {
  const bool shown = HomeGates::For(PlayerData::Instance(), ConfigMgr::Instance().GetOnlineConf()).onlinePack;
  GameUtil::SetActiveEx(*onlinePackBtn, shown);
  GameUtil::SetActiveEx(*onlinePack2Btn, shown);
  // Ready means shown with no clock running. Shown with a running clock gives the idle clip and no
  // badge; shown without one gives the open clip and the badge; hidden gives no badge.
  bool ready = shown;
  if (shown) {
    if (const TimerManager::ClockPtr clock = TimerManager::Get("onlinePack"); clock && clock->IsRunning()) {
      // Removed before it is added, as this method runs many times on the same clock and should be
      // called once when it completes. That call then switches the button to ready.
      clock->OnComplete.Remove(this, &Home::RefreshOnlinePackBtn);
      clock->OnComplete.Add(this, &Home::RefreshOnlinePackBtn);
      ready = false;
    }
    PlayLooped(*onlinePackBtn, "Content/icon_gold", ready ? "open" : "idle");
  }
  RedDotMgr::Instance().Set(RedDotType::OnlinePack, ready);
}

void Home::UpdateRedInfo() {
  const LocalSetting& stamps = LocalSetting::Instance();
  // Links, clocks and stamps are read here and handed over as plain values, so HomeBadges gets one
  // consistent set of inputs.
  const BadgeInputs inputs{.judgeOpenWithChances = Ask(Links().judgeOpenWithChances),
                           .challengeWaiting = Ask(Links().challengeWaiting),
                           .clientTime = TimeUtil::ClientTime(),
                           .serverTime = TimeUtil::ServerTime(),
                           .lastJudge = stamps.lastJudgeNotifyTime(),
                           .lastIdiom = stamps.lastIdiomNotifyTime(),
                           .lastPoem = stamps.lastPoemNotifyTime(),
                           .lastNewYear = stamps.lastNewYearTime(),
                           .lastFestival = stamps.lastFestivalTime()};
  for (const HomeBadge& badge :
       HomeBadges(PlayerData::Instance(), ConfigMgr::Instance().GetOnlineConf(), inputs)) {
    // Written for off as well as on, so a badge whose reason has passed goes out. Types that
    // HomeBadges does not return are left as they are.
    RedDotMgr::Instance().Set(badge.type, badge.on);
  }
}

// The button groups slide aside while the dress-up panel is open.
void Home::OnDressViewChange(bool show) {
  // The targets are absolute, so a repeated event does not push the groups further. The left group
  // travels 121, from 15 to -106, and the two right ones 119 each. The closed positions must match
  // the layout, or the groups will not return to where they began.
  MoveXTo(*groupBtnLeft, show ? -106.f : 15.f, kSlide);
  MoveXTo(*groupBtnRight, show ? 104.f : -15.f, kSlide);
  MoveXTo(*groupBtnUpRight, show ? 108.f : -11.f, kSlide);
  MoveYTo(*groupBtnCenter, show ? 93.f : 322.f, kSlide);
}

}  // namespace game
