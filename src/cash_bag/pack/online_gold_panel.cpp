/*
 * Runs the diamond pack window: a tap on OK plays a reward video, asks the server for the pack
 * and, once that is paid, shows the diamonds and starts the cooldown. UpdateView chooses between
 * the OK and cooldown buttons by the saved clock, and runs again when that clock completes.
 * OnClickOK reaches Taken after a successful request or after a sync that shows the count went
 * down, and Taken closes the window.
 */
#include "cash_bag/pack/online_gold_panel.h"

#include "config/config_mgr.h"
#include "data/player_data.h"
#include "engine/core/scoped_flag.h"
#include "engine/scene/fields.h"
#include "framework/dialogs/waiting.h"
#include "framework/util/common_utils.h"
#include "framework/windows/ui_manager.h"
#include "home/home.h"
#include "net/login/app_login_manager.h"
#include "net/requests/pastimes.h"
#include "platform_bridge/ads/video_manager.h"
#include "platform_bridge/ads/video_type.h"
#include "rewards/popup/item_receive_layer.h"
#include "ui_toolkit/buttons/only_one_click_button.h"
#include "ui_toolkit/panels/on_show_ani.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {
namespace {

const ConfOnlinePack& Conf() { return ConfigMgr::Instance().GetOnlineConf().onlinePack; }

// Granted by the server already: the popup only shows the diamonds and flies them to the counter.
void ShowDiamonds(int count) {
  ItemReceiveData entry{.node = ItemNode::ParseOneItem(ItemType::Diamond, count), .needFly = true};
  if (const Ref<Home>& home = Home::instance()) entry.transformTo = home->goldImg;
  ItemReceiveLayer::Show(std::move(entry), {});
}

}  // namespace

REGISTER_COMPONENT(OnlineGoldPanel);

Task<> OnlineGoldPanel::ShowAsync() { co_await UIManager::ShowUI(kLayout); }

Task<> OnlineGoldPanel::OnShowAsync(std::any /*args*/) {
  labelGold->SetText(std::to_string(Conf().diamondReward));
  labelCount->SetText(std::to_string(PlayerData::Instance().onlinePackCount));
  btnOk->onClick.Add(this, &OnlineGoldPanel::OnClickOK);
  btnClose->onClick.Add(this, &OnlineGoldPanel::OnClickClose);
  btnCd->onClick.Add(this, &OnlineGoldPanel::OnClickCd);
  UpdateView();
  co_await animation->PlayOnShowAnimation();
}

void OnlineGoldPanel::UpdateView() {
  timer = TimerManager::Get(kClock);
  // A missing clock and a stopped one both mean no cooldown, so OK is shown.
  const bool cooling = timer && timer->IsRunning();
  if (cooling) {
    // Writes the label now, so that it does not wait for the clock's next update.
    UpdateTime();
    timer->OnUpdate.Add(this, &OnlineGoldPanel::UpdateTime);
    timer->OnComplete.Add(this, &OnlineGoldPanel::UpdateView);
  }
  btnCd->node().SetActive(cooling);
  btnOk->node().SetActive(!cooling);
}

void OnlineGoldPanel::UpdateTime() {
  if (timer) labelCd->SetText("<size=32>冷却中</size> " + timer->LeftTimeString());
}

void OnlineGoldPanel::OnClickCd() { CommonUtils::ShowToast("冷却中...请稍后再试~", 3000); }

Task<> OnlineGoldPanel::OnClickOK() {
  if (busy_) co_return;
  // Held through the video, the request and the closing, so that another tap on OK meanwhile
  // starts no second video.
  const ScopedFlag busy(busy_);
  PlayerData& player = PlayerData::Instance();
  // Checked before the video, so that the player does not watch one for a pack that is used up.
  if (player.onlinePackCount <= 0) {
    CommonUtils::ShowToast("无剩余次数，明日再来吧", 1000);
    co_return;
  }
  if (!co_await VideoManager::playRewardVideo(VideoType::OnlineGold, true)) co_return;
  Requets::OnlinePackStart start;
  start.uid = player.uid;
  if (co_await CommonUtils::CheckRequest(start, true, true, false)) {
    // Lowered before Taken, which prints the count: 3 left shows as 2. On the path further down
    // the sync has lowered it already.
    player.onlinePackCount -= 1;
    co_await Taken();
    co_return;
  }
  // Given up in the retry dialog. A reply lost on its way may still have been paid, and then the retry was
  // turned away by the cooldown it started: the server's count tells.
  const int before = player.onlinePackCount;
  // The window may be gone by the time the sync ends; this reference tells, before its members are
  // touched again.
  const Ref<OnlineGoldPanel> self = this;
  {
    const Waiting::Scope spinner;
    co_await AppLoginManager::TrySyncKeyInfo();
  }
  if (!self) co_return;
  // With 3 before, a 2 after the sync means the pack was paid, and a 3 means it was not.
  if (player.onlinePackCount < before) {
    co_await Taken();
  } else {
    // Not paid: the video earned nothing, and no pack is counted.
    labelCount->SetText(std::to_string(player.onlinePackCount));
  }
}

Task<> OnlineGoldPanel::Taken() {
  ShowDiamonds(Conf().diamondReward);
  labelCount->SetText(std::to_string(PlayerData::Instance().onlinePackCount));
  TimerManager::AddSave(kClock, Conf().cd);
  if (const Ref<Home>& home = Home::instance()) home->RefreshOnlinePackBtn();
  co_await Hide();
}

void OnlineGoldPanel::OnClickClose() { Hide(); }

Task<> OnlineGoldPanel::Hide() {
  // All three, so that a second tap cannot close it twice.
  for (auto* button : {&btnOk, &btnCd, &btnClose}) (*button)->onClick.RemoveAll(this);
  co_await animation->PlayOnCloseAnimation();
  node().Destroy();
}

void OnlineGoldPanel::Describe(Fields& fields) {
  fields.Part("btnOk", btnOk);
  fields.Part("btnCd", btnCd);
  fields.Part("btnClose", btnClose);
  fields.Part("labelCd", labelCd);
  fields.Part("labelGold", labelGold);
  fields.Part("labelCount", labelCount);
  fields.Sibling("animation", animation);
}

}  // namespace game
