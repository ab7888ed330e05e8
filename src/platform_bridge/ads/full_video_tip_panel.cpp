/*
 * Runs the window that comes before a full-screen ad. OnShowAsync shows either the plain or the
 * reward group, as the online configuration says, and starts listening for purchases. Closing and
 * accepting both play the ad through VideoManager, and rejecting skips it. The ways out meet in
 * Hide, which destroys the node after the closing animation. The membership button leaves the
 * window open until a purchase or restore finds the player a member.
 */
#include "platform_bridge/ads/full_video_tip_panel.h"

#include <nlohmann/json.hpp>

#include "config/config_mgr.h"
#include "data/player_data.h"
#include "engine/scene/fields.h"
#include "framework/events/game_global.h"
#include "framework/util/common_utils.h"
#include "framework/windows/ui_manager.h"
#include "net/requests/pastimes.h"
#include "platform_bridge/ads/ad_links.h"
#include "platform_bridge/ads/video_manager.h"
#include "platform_bridge/ads/video_state.h"
#include "ui_toolkit/buttons/only_one_click_button.h"
#include "ui_toolkit/panels/on_show_ani.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {
namespace {

// Promises 1 energy, the amount that OnBtnRewardClick both flies to the bar and adds, so the text
// and those two numbers must change together.
constexpr char kOffer[] =
    "赞助商给您送来了1点体力\n <size=32>(此广告<color=#66cc66> 5秒 </color>即可关闭)</size>";
constexpr char kNoMembership[] = "会员功能暂未开放，敬请期待";
constexpr int kNoMembershipMs = 1500;
constexpr float kButtonsY = 80;
constexpr float kButtonsX = 135;

void Place(OnlyOneClickButton& button, Vec2 position) { button.node().anchoredPosition = position; }

}  // namespace

REGISTER_COMPONENT(FullVideoTipPanel);

void FullVideoTipPanel::Show(bool isFirst) { UIManager::ShowUI(UIPATH, isFirst); }

std::optional<std::string> FullVideoTipPanel::GetLifeVIPGoodsID() {
  const auto& offers = ConfigMgr::Instance().GetOnlineConf().iap->membership;
  if (offers.empty()) return std::nullopt;
  // A "life" offer wins wherever it stands in the list; without one the first offer is used, and
  // an empty list gives no id.
  for (const ConfVIP& offer : offers) {
    if (offer.basis == "life") return offer.goodsID;
  }
  return offers.front().goodsID;
}

Task<> FullVideoTipPanel::OnShowAsync(std::any args) {
  const bool isFirst = WindowArgument<bool>(args).value_or(false);
  // Registered before the animation is awaited, so a purchase that ends while the window is still
  // opening is heard.
  Events().OnPurchaseResult.Add(this, &FullVideoTipPanel::OnPurchaseResult);
  Events().OnRestorePurchaseResult.Add(this, &FullVideoTipPanel::OnRestorePurchaseResult);
  const bool reward = ConfigMgr::Instance().GetOnlineConf().fullAdReward;
  normalGroup->SetActive(!reward);
  rewardGroup->SetActive(reward);
  if (reward) {
    tipLabel->SetText(kOffer);
    // On the first showing there is no way to refuse: the reward button stands alone at x = 0.
    // Later the two buttons sit at 135 and -135.
    btnReject->node().SetActive(!isFirst);
    Place(*btnReward, {isFirst ? 0 : kButtonsX, kButtonsY});
    if (!isFirst) Place(*btnReject, {-kButtonsX, kButtonsY});
  }
  co_await animation->PlayOnShowAnimation();
}

void FullVideoTipPanel::OnBtnCloseClick() {
  // Not awaited, so the window closes while the ad starts, and no energy is given on this path.
  VideoManager::PlayFullVideo();
  Hide();
}

void FullVideoTipPanel::OnBtnRejectClick() {
  Hide();
  // Raises the same true that PlayFullVideo raises once its ad is over, though here none was
  // played.
  Events().OnFlowAdState.Raise(true);
  TrackAd("full_reward_take", {{"action", "no"}});
}

Task<> FullVideoTipPanel::OnBtnRewardClick() {
  TrackAd("full_reward_take", {{"action", "yes"}});
  // A failed ad leaves the window open and the button enabled, so the player can try again.
  if (!co_await VideoManager::PlayFullVideo()) co_return;
  // Disabled before the flight, which takes time, so a second press cannot earn the energy twice.
  btnReward->SetEnabled(false);
  const auto& energyBar = AdLinks::Instance().energyBar;
  // The bar may be unset or answer null; then only the flight is skipped and the energy is still
  // added.
  if (Node* target = energyBar ? energyBar() : nullptr) {
    co_await CommonUtils::FlyReward(ItemType::Energy, 1, &btnReward->node(), target);
  }
  Hide();
  PlayerData::Instance().AddEnergy(1, true);
  Requets::FullAdReward claim;
  claim.uid = PlayerData::Instance().GetUidStr();
  // Sent after the energy has been added and not awaited, so the server's answer does not change
  // what the player got here.
  claim.Send();
}

Task<> FullVideoTipPanel::OnBtnTobeVIPClick() {
  const auto& showLifeVip = AdLinks::Instance().showLifeVip;
  // Needs both an offer to sell and a screen to sell it on; lacking either, the player gets a
  // toast.
  if (!GetLifeVIPGoodsID() || !showLifeVip) {
    CommonUtils::ShowToast(kNoMembership, kNoMembershipMs);
    co_return;
  }
  co_await showLifeVip();
}

// Ignores the success flag, as the restore handler does, and asks the player's data instead, so
// the membership must be recorded before the event is raised.
void FullVideoTipPanel::OnPurchaseResult(const std::string&, bool) { HideIfMember(); }

void FullVideoTipPanel::OnRestorePurchaseResult(bool) { HideIfMember(); }

void FullVideoTipPanel::HideIfMember() {
  if (PlayerData::Instance().IsVIP()) Hide();
}

Task<> FullVideoTipPanel::Hide() {
  // Two ways out in one frame close it once.
  if (std::exchange(hiding_, true)) co_return;
  co_await animation->PlayOnCloseAnimation();
  node().Destroy();
}

void FullVideoTipPanel::OnDestroy() {
  Events().OnPurchaseResult.RemoveAll(this);
  Events().OnRestorePurchaseResult.RemoveAll(this);
}

void FullVideoTipPanel::Describe(Fields& fields) {
  // The names are plain text and do not follow when a member is renamed.
  fields.Part("normalGroup", normalGroup);
  fields.Part("rewardGroup", rewardGroup);
  fields.Part("tipLabel", tipLabel);
  fields.Part("btnReward", btnReward);
  fields.Part("btnReject", btnReject);
  fields.Sibling("animation", animation);
  fields.Action("OnBtnCloseClick", this, &FullVideoTipPanel::OnBtnCloseClick);
  fields.Action("OnBtnRejectClick", this, &FullVideoTipPanel::OnBtnRejectClick);
  fields.Action("OnBtnRewardClick", this, &FullVideoTipPanel::OnBtnRewardClick);
  fields.Action("OnBtnTobeVIPClick", this, &FullVideoTipPanel::OnBtnTobeVIPClick);
}

}  // namespace game
