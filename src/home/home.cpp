/*
 * Brings the home screen up and wires it to the rest of the game. Show hands the one instance to
 * the UI manager; OnCreate records that instance and adds the listeners; OnShowAsync reads its
 * HomeData, refreshes the contents, fades them in if asked and finally calls the menu's link. From
 * then on the events added in Listen drive the updates, with RefreshAll as the full redraw.
 * Because the same object serves later shows, whatever a show changes, such as the alpha, is set
 * anew each time.
 */
#include "home/home.h"

#include "data/player_data.h"
#include "engine/animation/tweens.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/events/game_global.h"
#include "framework/sound/sound_effect_manager.h"
#include "framework/windows/ui_manager.h"
#include "home/dress/dress.h"
#include "home/dress/dress_events.h"
#include "home/energy/energy_bar.h"
#include "home/fortune_god/fortune_god_avatar.h"
#include "home/home_links.h"
#include "home/home_start_btn.h"
#include "home/scenery/home_bg.h"
#include "home/wives/home_wife_scroll.h"
#include "platform_bridge/analytics/track_util.h"
#include "rewards/collection/chips/chip_data.h"
#include "ui_toolkit/tip_bubble.h"

namespace game {
namespace {

constexpr float kFadeIn = 0.5f;

}  // namespace

REGISTER_COMPONENT(Home);

Ref<Home>& Home::instance() { return Singleton<Ref<Home>>(); }

Task<> Home::Show(bool needFade, std::optional<int> wifeIdx) {
  // The instance goes along so that an existing screen can be used again; on the first call the
  // reference is still empty.
  co_await UIManager::ShowUI(Ref<Component>(instance()), kPath, HomeData{needFade, wifeIdx});
}

void Home::OnCreate() {
  // Recorded before anything else, so code that runs from the calls below already finds the
  // screen.
  instance() = Ref(*this);
  ChipData::Instance().SyncChipInfo();
  Listen();
}

// Called from OnCreate alone. A second call would add the same handlers again.
void Home::Listen() {
  GameEvents& events = Events();
  events.RegisterEvent("wx_login", this, [] { LogInfo("wx_login refresh ui"); });
  // FortuneGodAvatar raises this after the rank has gone up and before it plays its animation, so
  // the refresh already sees the new rank.
  events.OnFortuneGodUpgrade.Add(this, &Home::RefreshAll);
  events.OnResyncFromServer.Add(this, &Home::RefreshAll);
  events.OnUserDataChange.Add(this, &Home::RefreshAll);
  events.OnGoldChanged.Add(this, &Home::OnGoldChange);
  events.StartLevel.Add(this, &Home::OnClickStartBtn);
  // Both handlers get the new level from the one event, each for the gate of its own feature.
  events.OnLevelChanged.Add(this, &Home::RefreshDress);
  events.OnLevelChanged.Add(this, &Home::RefreshMenuGate);
  DressEvents::Instance().OnViewChange.Add(this, &Home::OnDressViewChange);
}

Task<> Home::OnShowAsync(std::any args) {
  // Missing or foreign arguments fall back to the defaults: no fade and no companion to centre.
  const HomeData data = WindowArgument<HomeData>(args).value_or(HomeData{});
  if (data.needFade) {
    // Hidden before the refresh, so the old contents do not flash up ahead of the fade.
    cg->alpha = 0;
    ShowWithoutAlpha(data.wifeIndex);
    co_await FadeTo(*cg, 1, kFadeIn);
  } else {
    // Set explicitly, as the screen is reused and may still carry the alpha of an earlier show.
    cg->alpha = 1;
    ShowWithoutAlpha(data.wifeIndex);
  }
  // With a fade this waits until the fade has ended; without one it follows the refresh directly.
  if (const auto& reShow = HomeLinks::Instance().menuReShow) reShow();
}

void Home::ShowWithoutAlpha(std::optional<int> wifeIdx) {
  // Started but not awaited: the steps below do not wait for the popups that it may run.
  RefreshAll();
  if (wifeIdx) ThisHomeWifeScroll->ShowNewWife(*wifeIdx);
  SoundEffectManager::instance().PlaySoundEffect_Loop("bg_main", 1);
  Events().OnHomeShowing.Raise(*this);
}

// The number shown as gold is the player's diamond field.
void Home::OnGoldChange() { goldLabel->SetText(std::to_string(PlayerData::Instance().diamond)); }

void Home::OnEnterTrack(const std::string& page) { TrackUtil::Track("click_page", {{"page", page}}); }

// The strings are typed apart from the members, so renaming a member does not change its key. A
// new part or tap handler needs its own entry here.
void Home::Describe(Fields& fields) {
  fields.Part("idLabel", idLabel);
  fields.Part("goldLabel", goldLabel);
  fields.Part("tipBubble", tipBubble);
  fields.Part("houseImg", houseImg);
  fields.Part("roleUpBtn", roleUpBtn);
  fields.Part("wifeUpBtn", wifeUpBtn);
  fields.Part("houseUpBtn", houseUpBtn);
  fields.Part("fortuneGodUpBtn", fortuneGodUpBtn);
  fields.Part("startBtn", startBtn);
  fields.Part("btnShop", btnShop);
  fields.Part("optionBtn", optionBtn);
  fields.Part("rankBtn", rankBtn);
  fields.Part("collectBtn", collectBtn);
  fields.Part("menuBtn", menuBtn);
  fields.Part("decorateBtn", decorateBtn);
  fields.Part("onlinePackBtn", onlinePackBtn);
  fields.Part("onlinePack2Btn", onlinePack2Btn);
  fields.Part("springBtn", springBtn);
  fields.Part("festivalBtn", festivalBtn);
  fields.Part("lotteryBtn", lotteryBtn);
  fields.Part("groupBtnLeft", groupBtnLeft);
  fields.Part("groupBtnRight", groupBtnRight);
  fields.Part("groupBtnUpRight", groupBtnUpRight);
  fields.Part("groupBtnCenter", groupBtnCenter);
  fields.Part("goldImg", goldImg);
  fields.Part("tipLabel", tipLabel);
  fields.Part("roleLabel", roleLabel);
  fields.Part("roleLabelBg", roleLabelBg);
  fields.Part("roleBase", roleBase);
  fields.Part("fortuneGodAvatar", fortuneGodAvatar);
  fields.Part("energyBar", energyBar);
  fields.Part("ThisHomeWifeScroll", ThisHomeWifeScroll);
  fields.Part("CurrentBG", CurrentBG);
  fields.Part("cg", cg);
  fields.Part("dressGroup", dressGroup);

  fields.Action("OnClickRoleUpBtn", this, &Home::OnClickRoleUpBtn);
  fields.Action("OnClickHouseUpBtn", this, &Home::OnClickHouseUpBtn);
  fields.Action("OnClickWifeUpBtn", this, &Home::OnClickWifeUpBtn);
  fields.Action("OnClickFortuneGodUpgradeBtn", this, &Home::OnClickFortuneGodUpgradeBtn);
  fields.Action("OnClickStartBtn", this, &Home::OnClickStartBtn);
  fields.Action("OnClickRole", this, &Home::OnClickRole);
  fields.Action("OnClickHouse", this, &Home::OnClickHouse);
  fields.Action("OnClickFortuneGod", this, &Home::OnClickFortuneGod);
  fields.Action("OnClickShowWifeLayer", this, &Home::OnClickShowWifeLayer);
  fields.Action("OnClickSettingBtn", this, &Home::OnClickSettingBtn);
  fields.Action("OnClickNewYearBtn", this, &Home::OnClickNewYearBtn);
  fields.Action("OnClickMenuBtn", this, &Home::OnClickMenuBtn);
  fields.Action("OnClickCollectBtn", this, &Home::OnClickCollectBtn);
  fields.Action("OnClickRankBtn", this, &Home::OnClickRankBtn);
  fields.Action("OnClickFestival", this, &Home::OnClickFestival);
  fields.Action("OnDressClick", this, &Home::OnDressClick);
  fields.Action("OnBtnShopClick", this, &Home::OnBtnShopClick);
  fields.Action("OnGoldOnlineClick", this, &Home::OnGoldOnlineClick);
  fields.Action("OnGoldAddClick", this, &Home::OnGoldAddClick);
  fields.Action("OnLotteryBtnClick", this, &Home::OnLotteryBtnClick);
}

}  // namespace game
