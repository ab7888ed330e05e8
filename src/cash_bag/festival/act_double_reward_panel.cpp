/*
 * Offers to multiply a festival reward for watching a video, then closes and lets the level flow
 * go on. Closing flies the plain count to the target and hides the panel. Doubling plays the
 * video, sends the extra amount to the server, asks for the festival state and hides while the
 * reward still flies. Both buttons are locked as soon as one is used, and both paths end in Hide,
 * which raises the follow-up events.
 */
#include "cash_bag/festival/act_double_reward_panel.h"

#include "data/player_data.h"
#include "engine/scene/fields.h"
#include "framework/events/game_global.h"
#include "framework/util/common_utils.h"
#include "framework/windows/ui_manager.h"
#include "net/requests/pastimes.h"
#include "platform_bridge/ads/video_manager.h"
#include "ui_toolkit/buttons/only_one_click_button.h"
#include "ui_toolkit/panels/on_show_ani.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {
namespace {

const Vec2 kTargetOffset{0, 35};
// The request carries one share less than the label promises: for a count of 10, a VIP sends 30
// under a label of 4 and others send 10 under a label of 2.
constexpr int kMemberAsks = 3;

}  // namespace

REGISTER_COMPONENT(ActDoubleRewardPanel);

Task<> ActDoubleRewardPanel::Show(ActDoubleRewardPanelData data) {
  co_await UIManager::ShowUI(UIPATH, std::move(data));
}

Task<> ActDoubleRewardPanel::OnShowAsync(std::any args) {
  auto given = WindowArgument<ActDoubleRewardPanelData>(args);
  if (!given) {
    // Marks the panel as closing, so a click that still arrives does nothing.
    closing_ = true;
    node().Destroy();
    co_return;
  }
  data = std::move(*given);
  labelCount->SetText(std::to_string(data.count));
  labelTimeCount->SetText(PlayerData::Instance().IsVIP() ? "4倍奖励" : "2倍奖励");
  animation->PlayOnShowAnimation();
}

void ActDoubleRewardPanel::OnEnable() {
  btnClose->onClick.Add(this, [this] { OnBtnCloseClick(); });
  btnDouble->onClick.Add(this, [this] { OnBtnDoubleClick(); });
}

void ActDoubleRewardPanel::OnDisable() {
  // Either button may already be gone when the panel is disabled during its teardown.
  if (btnClose) btnClose->onClick.RemoveAll(this);
  if (btnDouble) btnDouble->onClick.RemoveAll(this);
}

void ActDoubleRewardPanel::SetBtnActive(bool active) {
  btnDouble->SetInteractable(active);
  btnClose->SetInteractable(active);
}

Task<> ActDoubleRewardPanel::OnBtnCloseClick() {
  if (closing_) co_return;
  // closing_ is set only later, in Hide, so until then the locked buttons are what prevents a
  // second click during the flight.
  SetBtnActive(false);
  // Awaited here, so the panel stays up until the reward has landed.
  co_await Fly(specialImg, data.obj, data.count);
  co_await Hide();
}

Task<> ActDoubleRewardPanel::OnBtnDoubleClick() {
  if (closing_) co_return;
  SetBtnActive(false);
  if (!co_await VideoManager::playRewardVideo("festival_double", true)) {
    // Without a watched video nothing is sent, and the player can try again or close.
    SetBtnActive(true);
    co_return;
  }
  PlayerData& player = PlayerData::Instance();
  Requets::BonusStaff bonus;
  bonus.uid = player.GetUidStr();
  bonus.type = "festival_coin";
  bonus.num = player.IsVIP() ? kMemberAsks * data.count : data.count;
  bonus.isVideo = false;
  (void)bonus.Send();
  // Requests leave one at a time, so the festival's state is read after the double is in.
  player.SyncFestivalData(true);
  Fly(specialImg, data.obj, 2 * data.count);  // Flies on while the panel closes.
  co_await Hide();
}

Task<> ActDoubleRewardPanel::Fly(Ref<Node> from, Ref<Node> to, int count) {
  co_await CommonUtils::FlyRewardByImg(kLantern, count, std::move(from), std::move(to), Vec2{},
                                       kTargetOffset);
}

// Closes once, by either button, and lets the next ad follow.
Task<> ActDoubleRewardPanel::Hide() {
  if (closing_) co_return;
  // Set before the wait, so a second call during the animation returns at once and the events
  // below are raised only once.
  closing_ = true;
  co_await Regardless(animation->PlayOnCloseAnimation());
  node().Destroy();
  Events().OnFlowAdState.Raise(true);
  Events().OnFinishOneLevel.Raise();
}

void ActDoubleRewardPanel::Describe(Fields& fields) {
  fields.Part("labelCount", labelCount);
  fields.Part("specialImg", specialImg);
  fields.Part("btnDouble", btnDouble);
  fields.Part("btnClose", btnClose);
  fields.Part("labelTimeCount", labelTimeCount);
  fields.Sibling("animation", animation);
}

}  // namespace game
