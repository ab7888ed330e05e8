/*
 * Brings in the reward chest after a won game and pays it out once. UpdateInfo starts the
 * entrance, and the buttons are bound only when the chest appears. Either button unbinds both and
 * leads to Open, the double one after a watched video. Open finishes the game in JudgeData and
 * hands over to ShowReward, which refreshes the window, sends the reports, credits the player and
 * opens the reward popup.
 */
#include "modes/judge/chest/judge_get_reward.h"

#include <algorithm>

#include "config/config_mgr.h"
#include "data/player_data.h"
#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "engine/scene/fields.h"
#include "engine/task/wait.h"
#include "framework/events/game_global.h"
#include "framework/sound/sound_effect_manager.h"
#include "framework/time/time_util.h"
#include "framework/windows/ui_manager.h"
#include "modes/judge/chest/judge_chest_rules.h"
#include "modes/judge/state/judge_data.h"
#include "net/requests/pastimes.h"
#include "platform_bridge/ads/video_manager.h"
#include "platform_bridge/ads/video_type.h"
#include "rewards/collection/scratch/chip_receive_layer.h"
#include "rewards/popup/item_receive_layer.h"
#include "ui_toolkit/buttons/only_one_click_button.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {
namespace {

constexpr char kIdle[] = "idle";
constexpr char kOpen[] = "open";
constexpr char kSound[] = "judgeWord_complete";
constexpr float kBannerSeconds = 0.5f;
constexpr double kChestDelay = 0.8;
constexpr float kChestSeconds = 0.5f;
constexpr float kLightShare = 0.9f;

// The seconds the won game took, for the analytics.
int Duration() {
  const JudgeData& judge = JudgeData::Ins();
  // Clamped at both ends: a start later than the server's present time counts as 0 seconds, and a
  // game left waiting for long counts as no more than a full game.
  return static_cast<int>(
      std::clamp<int64_t>(TimeUtil::ServerTime() - judge.StartTime, 0, JudgeData::kGameSeconds));
}

// A start time of 0 means that no game is waiting any more, so a full count of correct answers
// alone is not enough to pay.
bool WonAndWaiting() {
  const JudgeData& judge = JudgeData::Ins();
  return judge.StartTime != 0 && judge.CorrectCnt == JudgeData::kQuestionCount;
}

void Report(const judge::ChestReport& report) {
  Requets::BonusStaff request;
  request.uid = PlayerData::Instance().GetUidStr();
  request.type = std::string(report.type);
  request.num = report.num;
  request.isVideo = report.isVideo;
  request.Send();
}

ItemReceiveData Entry(ItemType type, int count) {
  return {.node = ItemNode::ParseOneItem(type, count), .needFly = false, .showDouble = false};
}

}  // namespace

REGISTER_COMPONENT(JudgeGetReward);

void JudgeGetReward::OnStart() {
  RefreshBubbleTip();
  Events().OnUserDataChange.Add(this, &JudgeGetReward::RefreshBubbleTip);
}

// The event outlives this component, so its handler must go before the component does.
void JudgeGetReward::OnDestroy() { Events().OnUserDataChange.RemoveAll(this); }

void JudgeGetReward::UpdateInfo(std::function<void()> window) {
  Fahter = std::move(window);
  node().SetActive(true);
  FinishImag->scale = {0.5f, 0.5f};
  ScaleTo(*FinishImag, 1, kBannerSeconds).SetEase(Ease::OutBack);
  ShowChest();
}

Task<> JudgeGetReward::ShowChest() {
  removeBtnListener();
  // The resting scales are read only once, before the first shrink. On a later call the nodes may
  // be at zero or in mid-tween, and reading them then would keep the chest small for good.
  if (!scalesKept_) {
    boxScale_ = Box->node().scale;
    lightScale_ = Light->node().scale;
    scalesKept_ = true;
  }
  Box->node().scale = {0, 0};
  Light->node().scale = {0, 0};
  co_await Delay(kChestDelay);
  SoundEffectManager::instance().PlaySoundEffect(kSound);
  Box->Play(kIdle, engine::Animator::kForever);
  ScaleTo(Box->node(), boxScale_, kChestSeconds).SetEase(Ease::OutBack);
  Light->Play(kIdle, engine::Animator::kForever);
  ScaleTo(Light->node(), lightScale_ * kLightShare, kChestSeconds).SetEase(Ease::OutBack);
  addBtnListener();
}

void JudgeGetReward::RefreshBubbleTip() {
  const bool isVip = PlayerData::Instance().IsVIP();
  bubbleVIPTip->SetActive(ConfigMgr::Instance().GetOnlineConf().isVIPOpen() && !isVip);
  labelBtnAd->SetText(isVip ? "翻倍x4" : "翻倍x2");
}

void JudgeGetReward::addBtnListener() {
  // Removing first keeps one handler on each button however often this is called, so a tap cannot
  // open the chest twice.
  removeBtnListener();
  OpenBtn->onClick.Add(this, [this] { OnClickOpenBox(); });
  DoubleBtn->onClick.Add(this, [this] { OnClickDouble(); });
  bound_ = true;
}

void JudgeGetReward::removeBtnListener() {
  OpenBtn->onClick.RemoveAll(this);
  DoubleBtn->onClick.RemoveAll(this);
  bound_ = false;
}

Task<> JudgeGetReward::OnClickOpenBox() {
  removeBtnListener();
  Box->Play(kOpen, 1);
  co_await Open(this, false);
}

Task<> JudgeGetReward::OnClickDouble() {
  removeBtnListener();
  if (!co_await VideoManager::playRewardVideo(VideoType::JudgeDoubleReward, true)) {
    // No finished video, no reward: the chest stays closed and both buttons work again, so the
    // player can still open it plainly.
    addBtnListener();
    co_return;
  }
  Box->Play(kOpen, 1);
  co_await Open(this, true);
}

// Whichever way finishes the game first collects it: the window's own way leaves it finished, and then the
// chest grants nothing.
Task<> JudgeGetReward::Open(Ref<JudgeGetReward> chest, bool isVideo) {
  if (!WonAndWaiting()) {
    if (chest && chest->Fahter) chest->Fahter();
    co_return;
  }
  // The game is finished before anything is paid, so that a later call to Open finds nothing
  // waiting.
  const int chipId = co_await JudgeData::Ins().finishGame(true, Duration());
  ShowReward(chest, isVideo, chipId);
}

void JudgeGetReward::ShowReward(const Ref<JudgeGetReward>& chest, bool isVideo, int chipId) {
  const ConfJudgeOnline& tuning = ConfigMgr::Instance().GetOnlineConf().judge;
  PlayerData& player = PlayerData::Instance();
  const judge::ChestGrant grant =
      judge::ChestReward(tuning.energyReward, tuning.diamondReward, isVideo, player.IsVIP());
  // The chest may be gone by now; only this refresh needs it, and the payment below goes on
  // without it.
  if (chest && chest->Fahter) chest->Fahter();
  for (const judge::ChestReport& report : grant.reports) Report(report);
  // Only the part beyond the base is added. With a base of 5, a non-member opening plainly sees 5
  // in the popup but adds 0 here, and after a video sees 10 and adds 5.
  if (grant.addedEnergy > 0) player.AddEnergy(grant.addedEnergy, true);
  if (grant.addedDiamonds > 0) player.AddDiamond(grant.addedDiamonds);
  ItemReceiveLayer::Show({Entry(ItemType::Energy, grant.energy), Entry(ItemType::Diamond, grant.diamonds)},
                         {0, 0}, [chipId] {
                           // A chip id of 0 or less means that no chip came with the game, so no
                           // scratch card follows.
                           if (chipId > 0) UIManager::ShowUI(ChipReceiveLayer::UIPATH, chipId);
                         });
}

void JudgeGetReward::Describe(Fields& fields) {
  fields.Part("FinishImag", FinishImag);
  fields.Part("Box", Box);
  fields.Part("Light", Light);
  fields.Part("OpenBtn", OpenBtn);
  fields.Part("DoubleBtn", DoubleBtn);
  fields.Part("bubbleVIPTip", bubbleVIPTip);
  fields.Part("labelBtnAd", labelBtnAd);
}

}  // namespace game
