/*
 * Drives the lottery window: it shows the start or the closed state, runs a free or video-paid
 * draw, opens the sedan and shows the prize. LotteryData supplies the counts and the cooldown, and
 * LotteryLinks connects the window to the home screen through optional callbacks. A confirmed
 * prize leads back to RefreshToStartState, which decides anew whether draws are left. isPerforming
 * blocks the lottery, preview and home buttons while a video or a draw runs.
 */
#include "cash_bag/lottery/lottery_layer.h"

#include "cash_bag/lottery/lottery_data.h"
#include "cash_bag/lottery/lottery_group_award.h"
#include "cash_bag/lottery/lottery_links.h"
#include "cash_bag/lottery/lottery_requests.h"
#include "config/config_mgr.h"
#include "data/init_mark.h"
#include "engine/animation/animator.h"
#include "engine/core/scoped_flag.h"
#include "engine/engine.h"
#include "engine/io/preferences.h"
#include "engine/scene/fields.h"
#include "engine/scene/instantiate.h"
#include "engine/task/wait.h"
#include "framework/json/json_extensions.h"
#include "framework/time/time_util.h"
#include "framework/time/timer_tool.h"
#include "framework/util/common_utils.h"
#include "framework/windows/ui_manager.h"
#include "platform_bridge/ads/video_manager.h"
#include "platform_bridge/analytics/track_util.h"
#include "rewards/preview/preview_reward2.h"
#include "ui_toolkit/buttons/only_one_click_button.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {
namespace {

constexpr char kNoNetwork[] = "无法连接，请检查网络";
constexpr int kToastMs = 3000;
constexpr double kOpenSeconds = 1.5;

void Toast(const char* text) { CommonUtils::ShowToast(text, kToastMs); }

}  // namespace

REGISTER_COMPONENT(LotteryLayer);

Task<> LotteryLayer::Show() {
  if (!InitMark::Instance().hasNetwork) {
    Toast(kNoNetwork);
    co_return;
  }
  // It has told the player why.
  if (!co_await lottery::ReqLeftTime()) co_return;
  co_await UIManager::ShowUI(UIPATH);
  // Home is hidden only once the window is up, so a refused opening leaves it in place. The
  // callback may be unset.
  if (const auto& hide = LotteryLinks::Instance().hideHome) hide();
}

Task<> LotteryLayer::OnShowAsync(std::any /*args*/) {
  btnLottery->onClick.Add(this, [this] { OnBtnLotteryClick(); });
  btnHome->onClick.Add(this, &LotteryLayer::OnBtnHomeClick);
  btnPreviewAward->onClick.Add(this, &LotteryLayer::OnBtnPreviewAwardClick);
  // The timer updates the label each second and calls RefreshLotteryBtn at the end, which brings
  // the draw button back without a click.
  timer->OnSecondUpdate.Add(this, &LotteryLayer::UpdateCdLabel);
  timer->OnTimerComplete.Add(this, &LotteryLayer::RefreshLotteryBtn);
  CopyHomeScenery();
  RefreshToStartState();
  CheckAndShowPreview();
  co_return;
}

void LotteryLayer::OnDestroy() {
  if (btnLottery) btnLottery->onClick.RemoveAll(this);
  if (btnHome) btnHome->onClick.RemoveAll(this);
  if (btnPreviewAward) btnPreviewAward->onClick.RemoveAll(this);
  // Parts may already be gone when the window is destroyed, so each is checked before its handlers
  // are removed.
  if (timer) {
    timer->OnSecondUpdate.RemoveAll(this);
    timer->OnTimerComplete.RemoveAll(this);
  }
}

// The sedan stands in the player's own scenery.
void LotteryLayer::CopyHomeScenery() {
  const auto& scenery = LotteryLinks::Instance().homeScenery;
  const Ref<Node> source = scenery ? scenery() : Ref<Node>();
  // Keeping the world transform leaves the copy where the original stands; as first sibling it
  // lies behind the window's other content.
  if (source) Instantiate(*source, node(), Keep::World).SetAsFirstSibling();
}

// The pool's preview opens by itself on the first visit and whenever the server changes the pool.
void LotteryLayer::CheckAndShowPreview() {
  // The wife list is compared as text, so a change of order alone also counts as a new pool.
  const std::string pool = JsonExtensions::ToText(ConfigMgr::Instance().GetOnlineConf().lottery.wifes);
  Preferences& prefs = Engine::Instance().preferences();
  if (pool == prefs.GetString(LotteryData::kPoolKey)) return;
  OnBtnPreviewAwardClick();
  prefs.SetString(LotteryData::kPoolKey, pool);
}

void LotteryLayer::RefreshToStartState() {
  imgBg->SetActive(false);
  // Only used-up counts close the lottery. A running cooldown keeps the sedan on screen and is
  // shown by RefreshLotteryBtn.
  if (LotteryData::Instance().HasTimes()) {
    groupContent->SetActive(true);
    groupClose->SetActive(false);
    aniSedan->node().SetActive(true);
    aniSedan->Play("idle", Animator::kForever);
    RefreshLotteryBtn();
    return;
  }
  groupStart->SetActive(false);
  groupContent->SetActive(false);
  groupClose->SetActive(true);
}

void LotteryLayer::RefreshLotteryBtn() {
  // Lottery hides this group when the sedan opens, so it has to be switched on again here.
  groupStart->SetActive(true);
  const LotteryData& data = LotteryData::Instance();
  // Free draws come first: the label and the button turn to video draws only when no free one is
  // left.
  const bool free = data.HasFreeTime();
  labelLeftTimes->SetText(free ? TextEx::Format_Try("(今日剩余 {0} 次免费机会)", data.leftFreeCount)
                               : TextEx::Format_Try("(今日剩余 {0} 次抽奖机会)", data.leftAdCount));
  const int64_t cooldown = LotteryData::CooldownLeft();
  // Exactly one of the three is visible, and the cooldown outranks both buttons, even when free
  // draws are left.
  const bool cooling = cooldown > 0;
  groupBtnNormal->SetActive(!cooling && free);
  groupBtnAd->SetActive(!cooling && !free);
  labelCd->node().SetActive(cooling);
  if (!cooling) return;
  timer->StartTimer(static_cast<float>(cooldown));
  // Fills in the full time at once instead of leaving the old text until the timer's first tick.
  UpdateCdLabel(0, static_cast<int>(cooldown));
}

void LotteryLayer::UpdateCdLabel(int curTotal, int total) {
  // The timer reports elapsed and total seconds: 30 of 90 leaves 60, a minute, on the label.
  labelCd->SetText("冷却中 " + TimeUtil::FormatTime(total - curTotal, "HH:mm:ss"));
}

Task<> LotteryLayer::OnBtnLotteryClick() {
  if (isPerforming) co_return;
  const LotteryData& data = LotteryData::Instance();
  // The order matters: the cooldown holds back free draws too, and a free draw is used before a
  // video is offered.
  if (LotteryData::CooldownLeft() > 0) {
    Toast("冷却中...请稍后再试~");
  } else if (!InitMark::Instance().hasNetwork) {
    Toast(kNoNetwork);
  } else if (data.HasFreeTime()) {
    co_await Lottery();
  } else if (data.HasAdTime()) {
    co_await DrawAfterVideo();
  } else {
    Toast("今日次数已经用完，请明天再来~");
  }
}

// The cooldown starts with the draw's request, whatever its outcome.
Task<> LotteryLayer::DrawAfterVideo() {
  bool earned = false;
  {
    // The block ends before Lottery is called, since Lottery holds the flag for itself.
    const ScopedFlag busy(isPerforming);
    earned = co_await VideoManager::playRewardVideo("surprise", false);
  }
  // A video that earned no reward starts neither a draw nor a cooldown.
  if (!earned) co_return;
  // The request is started first, then the time is stored, and only then is the result awaited, so
  // the stored time does not depend on how the draw ends.
  const Task<> draw = Lottery();
  LotteryData::SetLastAdTime(TimeUtil::ServerTime());
  co_await draw;
}

Task<> LotteryLayer::Lottery() {
  // Held until the prize has popped in, so neither a second draw nor leaving for home can cut into
  // the animation.
  const ScopedFlag busy(isPerforming);
  const std::optional<ItemNode> award = co_await lottery::ReqLottery();
  if (!award) {
    RefreshLotteryBtn();  // A watched video's cooldown runs all the same.
    co_return;
  }
  TrackUtil::Track("surprise_free", {{"time", TimeUtil::ServerTime()}});
  imgBg->SetActive(true);
  aniSedan->node().SetActive(true);
  aniSedan->Play("open", 1);
  groupStart->SetActive(false);
  // Gives the opening animation 1.5 seconds before the prize covers the sedan.
  co_await Delay(kOpenSeconds);
  imgBg->SetActive(false);
  // The callback runs whenever the player confirms, after this task may have ended, so it holds a
  // Ref and checks that the layer still exists.
  co_await groupAwardAll->ShowAward(*award, [self = Ref<LotteryLayer>(this)] {
    if (self) self->RefreshToStartState();
  });
}

void LotteryLayer::OnBtnPreviewAwardClick() {
  if (isPerforming) return;
  PreviewReward2Data data;
  for (const int wife : ConfigMgr::Instance().GetOnlineConf().lottery.wifes)
    data.wifes.push_back(ItemNode::ParseOneItem(ItemType::Wife, wife));
  // These entries stand for kinds of prize and not for amounts, hence the count of 0.
  for (const ItemType type : {ItemType::IdiomWord, ItemType::Energy, ItemType::Tip, ItemType::Diamond})
    data.others.push_back(ItemNode::ParseOneItem(type, 0));
  PreviewReward2::Show(std::move(data));
}

void LotteryLayer::OnBtnHomeClick() {
  if (isPerforming) return;
  // The callback comes from the LotteryLinks singleton, so nothing of this layer is needed after
  // its node is destroyed.
  node().Destroy();
  if (const auto& show = LotteryLinks::Instance().showHome) show();
}

void LotteryLayer::Describe(Fields& fields) {
  fields.Part("btnLottery", btnLottery);
  fields.Part("btnHome", btnHome);
  fields.Part("btnPreviewAward", btnPreviewAward);
  fields.Part("groupContent", groupContent);
  fields.Part("groupClose", groupClose);
  fields.Part("groupStart", groupStart);
  fields.Part("labelLeftTimes", labelLeftTimes);
  fields.Part("groupBtnNormal", groupBtnNormal);
  fields.Part("groupBtnAd", groupBtnAd);
  fields.Part("labelCd", labelCd);
  fields.Part("aniSedan", aniSedan);
  fields.Part("groupAwardAll", groupAwardAll);
  fields.Part("imgBg", imgBg);
  fields.Part("timer", timer);
}

}  // namespace game
