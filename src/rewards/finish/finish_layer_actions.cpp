/*
 * Handles what the player does on the finished screen and how earned specials fly in.
 * PlayFlyAnimation tells OnShowAsync through its result who raises the pacing event. The exits and
 * festival pages go through FinishLinks, whose entries are tested before each call because they
 * may be empty.
 */
#include "data/player_data.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "framework/assets/assets_manager.h"
#include "framework/events/game_global.h"
#include "framework/util/common_utils.h"
#include "framework/windows/ui_root.h"
#include "home/energy/energy_bar.h"
#include "platform_bridge/analytics/track_util.h"
#include "puzzle/level/in_game.h"
#include "rewards/finish/finish_layer.h"
#include "rewards/finish/finish_links.h"
#include "ui_toolkit/buttons/only_one_click_button.h"

// The ways out of the level-complete screen, and the flight of the special items into it.
namespace game {
namespace {

constexpr double kSpendWait = 0.1;
constexpr double kDoubleOfferWait = 1.0;
// From this many lanterns on, the festival offers to double them instead of flying them in.
constexpr int kLanternsForDouble = 28;
constexpr char kLantern[] = "Assets/Res/Activities/Textures/lantern_icon.png";
constexpr char kGold[] = "Assets/Res/Textures/Gold/gold_small_2.png";
const Vec2 kTargetOffset{0, 35};

}  // namespace

Task<bool> FinishLayer::PlayFlyAnimation() {
  const int count = _args.specialCount;
  if (count <= 0) co_return true;
  if (_args.mod == SpecialLevelMod::Festival) {
    // 27 lanterns fly to the festival button; 28 bring up the offer instead. ShowActReward is not
    // awaited, so the screen goes on opening while the offer waits its second.
    if (count >= kLanternsForDouble) {
      ShowActReward(count);  // The offer raises the pacing point when it closes.
      co_return false;
    }
    co_await CommonUtils::FlyRewardByImg(kLantern, count, Ref(nextBtn->node()), Ref(btnFestival->node()),
                                         Vec2{}, kTargetOffset);
  } else if (_args.mod == SpecialLevelMod::Diamond) {
    // The target's picture is loaded and set before the flight, so the gold has its icon to land
    // on.
    specialImg->sprite = co_await AssetsManager::LoadAsync<Sprite>(kGold);
    co_await CommonUtils::FlyRewardByImg(kGold, count, Ref(nextBtn->node()), Ref(specialImg->node()), Vec2{},
                                         kTargetOffset);
  }
  co_return true;
}

Task<> FinishLayer::ShowActReward(int count) {
  co_await Delay(kDoubleOfferWait);
  TrackUtil::Track("show_festival_double_reward");
  const auto& show = FinishLinks::Instance().showFestivalDouble;
  if (show) co_await show(count, Ref(btnFestival->node()));
}

Task<> FinishLayer::OnSpend() {
  // Held as a local, so it lasts through every await and is released on each way out, including
  // the early return below.
  const DisableTouch touch = UIRoot::DisableTouch();
  co_await Delay(kSpendWait);
  // If the level cannot be unlocked, the screen simply stays as it is.
  if (!PlayerData::Instance().UnlockLvl()) co_return;
  if (energyBar && energyBar->iconImg) {
    co_await CommonUtils::PlayUseEnergyAnim(Ref(node()), Ref(energyBar->iconImg->node()), spendBtnIcon);
  }
  InGame::isFirstEnter() = true;
  // Nothing here closes this screen; the OnInGameShowed handler set in OnShowAsync does that once
  // the new level is running.
  co_await InGame::Show();
}

void FinishLayer::OnHomeLevelStart() { node().Destroy(); }

Task<> FinishLayer::OnHome() {
  const auto& showHome = FinishLinks::Instance().showHome;
  // Home is awaited before this node is destroyed, so the player sees no gap between the two
  // screens.
  if (showHome) co_await showHome();
  node().Destroy();
}

Task<> FinishLayer::OnBtnFestivalClick() {
  TrackUtil::Track("click_page", {{"page", "festival"}});
  const DisableTouch touch = UIRoot::DisableTouch();
  LogInfo("OnClickFestival");
  const auto& show = FinishLinks::Instance().showFestivalDraw;
  if (show) co_await show();
}

void FinishLayer::onNativeAdState(bool show) {
  const auto& drawOpen = FinishLinks::Instance().isFestivalDrawShowing;
  // An unset isFestivalDrawShowing counts as closed. An open draw overrides a request to show the
  // ad.
  if (!show || (drawOpen && drawOpen())) {
    hideNativeAd();
  } else {
    ShowNativeAd();
  }
}

}  // namespace game
