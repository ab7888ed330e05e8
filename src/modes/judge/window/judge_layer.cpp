/*
 * Runs the judge quiz's window: it picks the panel to show, settles a won game and sells another
 * game for a video. ChooseState weighs the saved quiz data, the player's level and the video plays
 * left, and the UpdateInfo methods turn its answer into one visible panel. A win goes through
 * CollectReward, the reward popup and perhaps a chip card, and then back to a fresh choice. Those
 * steps wait on the server and the player, so they carry a Ref to the window and test it before
 * touching it again.
 */
#include "modes/judge/window/judge_layer.h"

#include <algorithm>

#include "config/config_mgr.h"
#include "data/local_setting.h"
#include "data/player_data.h"
#include "data/red_dot_mgr.h"
#include "engine/core/log.h"
#include "engine/core/scoped_flag.h"
#include "engine/scene/fields.h"
#include "engine/task/wait.h"
#include "framework/sound/sound_effect_manager.h"
#include "framework/time/time_util.h"
#include "framework/util/common_utils.h"
#include "framework/windows/ui_manager.h"
#include "home/menu/menu_panel.h"
#include "home/vip/vip_purchase_panel.h"
#include "modes/judge/play/judge_open_state.h"
#include "modes/judge/state/judge_data.h"
#include "modes/judge/window/judge_panels.h"
#include "platform_bridge/ads/video_manager.h"
#include "rewards/collection/scratch/chip_receive_layer.h"
#include "rewards/popup/item_receive_layer.h"
#include "rewards/preview/preview_reward.h"
#include "ui_toolkit/buttons/only_one_click_button.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {
namespace {

constexpr char kAddTimesVideo[] = "judgeAddTimes";
constexpr int kJudgeMode = 1;

JudgeData& D() { return JudgeData::Ins(); }
const ConfJudgeOnline& Tuning() { return ConfigMgr::Instance().GetOnlineConf().judge; }
// Strictly above the start level: with a startLevel of 5, level 5 is still locked and level 6 is
// not.
bool Unlocked() { return PlayerData::Instance().level > Tuning().startLevel; }

ItemReceiveData RewardEntry(ItemType type, int count) {
  ItemReceiveData entry;
  entry.node = ItemNode::ParseOneItem(type, count);
  entry.showDouble = true;
  return entry;
}

}  // namespace

REGISTER_COMPONENT(JudgeLayer);

Task<> JudgeLayer::Show() { co_await UIManager::ShowUI(UIPATH); }

Task<> JudgeLayer::OnShowAsync(std::any /*args*/) {
  RedDotMgr::Instance().Clear(RedDotType::NewJudge);
  SoundEffectManager::instance().StopSoundEffect_Loop();
  UpdateInfo();
  co_await Delay(0.001);
}

void JudgeLayer::OnStart() {
  btnPreview->onClick.Add(this, [this] { OnBtnPreviewClick(); });
  btnAgain->onClick.Add(this, [this] { OnBtnAgainClick(); });
}

void JudgeLayer::UpdateInfo() {
  const judge::WindowChoice choice =
      judge::ChooseState(D(), {.now = TimeUtil::ServerTime(),
                               .playerLevel = PlayerData::Instance().level,
                               .startLevel = Tuning().startLevel,
                               .leftAdTimes = D().GetLeftAdTime(),
                               .isToday = [](int64_t time) { return TimeUtil::IsToday(time); }});
  LogInfo("断案窗口：{}", static_cast<int>(choice.state));
  switch (choice.state) {
    case JudgeState::Open:
      // RefreshAsOpen does not record the state, so it is set here; the other cases leave that to
      // UpdateInfo(state).
      CurrentStart_ = JudgeState::Open;
      RefreshAsOpen(false);
      break;
    case JudgeState::Close: UpdateInfoWithCloseTip(choice.state, choice.tip, choice.showAgain); break;
    default: UpdateInfo(choice.state); break;
  }
}

// The chosen panel is passed over while the rest are hidden, so showing it again does not switch
// it off and on. A null panel hides all five. PeoplesAnim goes off on each call, so a caller that
// wants it must turn it on afterwards, as RefreshAsOpen does.
void JudgeLayer::ShowOnly(Node* panel) {
  for (Node* each : {&OpenState->node(), &CloseState->node(), &TimeoverState->node(), GetRewardState.get(),
                     &ErrorState->node()}) {
    if (each != panel) each->SetActive(false);
  }
  if (panel) panel->SetActive(true);
  PeoplesAnim->SetActive(false);
}

void JudgeLayer::UpdateInfo(JudgeState state) {
  // None leaves the panel and the recorded state as they are.
  if (state == JudgeState::None) return;
  CurrentStart_ = state;
  switch (state) {
    case JudgeState::BoxNoOpen:
      // The close panel stands in while the win is finished and its reward shown; AfterReward then
      // picks the state anew.
      ShowOnly(&CloseState->node());
      GetReward();
      break;
    case JudgeState::TimeOver:
      ShowOnly(&TimeoverState->node());
      TimeoverState->UpdateInfo(*this);
      break;
    case JudgeState::Open: RefreshAsOpen(false); break;
    case JudgeState::Close: ShowOnly(&CloseState->node()); break;
    case JudgeState::None: break;
  }
}

void JudgeLayer::UpdateInfoWithCloseTip(JudgeState state, std::string tip, bool showAgain) {
  UpdateInfo(state);
  btnAgain->node().SetActive(showAgain);
  CloseState->TipText().SetText(std::move(tip));
}

void JudgeLayer::RefreshAsOpen(bool startGame) {
  ShowOnly(&OpenState->node());
  PeoplesAnim->SetActive(true);
  OpenState->UpdateInfo(*this, startGame);
  LocalSetting& local = LocalSetting::Instance();
  const int64_t now = TimeUtil::ClientTime();
  // The prizes are shown by themselves once a day, on the device's own calendar.
  if (Unlocked() && D().RemainChances > 0 && !TimeUtil::IsSameDay(now, local.lastJudgeNotifyTime())) {
    OnBtnPreviewClick();
  }
  // Stored whether or not the prizes were shown, so later openings on the same day skip them.
  local.set_lastJudgeNotifyTime(now);
}

void JudgeLayer::OnBtnPreviewClick() {
  PreviewReward::Show({
      {RewardType::MustGet, ItemNode::ParseOneItem(ItemType::Energy, Tuning().energyReward)},
      {RewardType::MustGet, ItemNode::ParseOneItem(ItemType::Diamond, Tuning().diamondReward)},
      {RewardType::MayGet, ItemNode::ParseOneItem(ItemType::IdiomWord, 0)},
  });
}

void JudgeLayer::GetReward() { CollectReward(Ref(*this)); }

// The server grants the energy and diamonds of a won game; the popup only shows them, and its key-info pull
// brings the new balances.
Task<> JudgeLayer::CollectReward(Ref<JudgeLayer> window) {
  // Read before finishGame, which sets StartTime to 0. A game started at 1000 and won at 1090
  // gives a duration of 90; a clock behind the start gives 0.
  const int64_t started = D().StartTime;
  const int duration = static_cast<int>(std::max<int64_t>(0, TimeUtil::ServerTime() - started));
  const int chipId = co_await D().finishGame(true, duration);
  const ConfJudgeOnline& tuning = Tuning();
  ItemReceiveLayer::Show({RewardEntry(ItemType::Energy, tuning.energyReward),
                          RewardEntry(ItemType::Diamond, tuning.diamondReward)},
                         {0, 0}, [window, chipId] { AfterReward(window, chipId); });
}

Task<> JudgeLayer::AfterReward(Ref<JudgeLayer> window, int chipId) {
  // finishGame gives -1 when there is no chip: after an offline win, a failed finish or a reply
  // that names none.
  if (chipId > 0) {
    const Ref<Node> card = co_await UIManager::ShowUI(ChipReceiveLayer::UIPATH, chipId);
    // The Ref turns false once the card's node is destroyed, so the window moves on only after the
    // card is closed.
    co_await Until([card] { return !card; });
  }
  if (window) window->UpdateInfo();
}

Task<> JudgeLayer::OnBtnAgainClick() {
  // The flag turns away a second tap while the first still waits for the video or the added game;
  // ScopedFlag clears it on every way out.
  if (buying_ || D().GetLeftAdTime() <= 0) co_return;
  const ScopedFlag buying(buying_);
  if (!co_await VideoManager::playRewardVideo(kAddTimesVideo, true)) co_return;
  if (!co_await CommonUtils::AddModCount(kJudgeMode)) co_return;
  // Counted only after the video has played and the game has been added, so a failure at either
  // step uses up none of the day's plays.
  D().SubLeftAdTime();
  // The open panel has to be up before its start is called, as the start works on that panel.
  RefreshAsOpen(true);
  OpenState->OnClickStartGame();
}

void JudgeLayer::OnClickBackHome() {
  SoundEffectManager::instance().PlaySoundEffect_Loop("bg_main", 1);
  node().Destroy();
  // ReShow needs nothing from this window, whose node has already been told to go.
  MenuPanel::ReShow();
}

void JudgeLayer::OnGotoVIPClick() { VIPPurchasePanel::Show(VIPType::Life); }

void JudgeLayer::OnDestroy() {
  // Takes off what OnStart added under the same owner. The buttons may already be gone at this
  // point, hence the checks.
  if (btnPreview) btnPreview->onClick.RemoveAll(this);
  if (btnAgain) btnAgain->onClick.RemoveAll(this);
}

void JudgeLayer::Describe(Fields& fields) {
  fields.Part("OpenState", OpenState);
  fields.Part("CloseState", CloseState);
  fields.Part("GetRewardState", GetRewardState);
  fields.Part("TimeoverState", TimeoverState);
  fields.Part("ErrorState", ErrorState);
  fields.Part("btnAgain", btnAgain);
  fields.Part("btnPreview", btnPreview);
  fields.Part("PeoplesAnim", PeoplesAnim);
  fields.Action("OnClickBackHome", this, &JudgeLayer::OnClickBackHome);
  fields.Action("OnGotoVIPClick", this, &JudgeLayer::OnGotoVIPClick);
}

}  // namespace game
