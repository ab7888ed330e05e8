/*
 * Drives the entry window of the challenge: the shared ChallengeData is boiled down to one
 * ChallengeState, which picks the visible nodes and caption and decides what the main button does.
 * Starting and previewing are coroutines that wait for an answer, then refresh the window from the
 * shared data before they go on. The next screens are reached through ChallengeEntryLinks or
 * InCreation, and on those paths the window destroys itself only after the next screen's task has
 * ended. Making a level works the other way round, with the window destroyed first.
 */
#include "modes/challenge/entry/challenge_layer.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "config/config_mgr.h"
#include "data/init_mark.h"
#include "data/player_data.h"
#include "data/record_change.h"
#include "data/red_dot_mgr.h"
#include "engine/animation/tweens.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "framework/dialogs/ok_layer.h"
#include "framework/util/common_utils.h"
#include "framework/windows/ui_manager.h"
#include "modes/challenge/entry/challenge_entry_links.h"
#include "modes/challenge/state/challenge_data.h"
#include "modes/challenge/tip/check_tip_panel.h"
#include "net/http_context.h"
#include "net/requests/modes.h"
#include "platform_bridge/ads/video_manager.h"
#include "puzzle/editor/editor_record.h"
#include "puzzle/editor/in_creation.h"
#include "ui_toolkit/buttons/only_one_click_button.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {
namespace {

constexpr float kOpenSeconds = 0.25f;
constexpr int kToastMs = 2000;
constexpr double kBeforeCreateTip = 0.1;
constexpr char kOffline[] = "无法连接，请检查网络";
// The server's answer for a level it does not keep (say, the id of another account's level).
constexpr int kNoSuchLevel = 42001;

// True also means the player has already been told by a toast, so callers simply return.
bool Offline() {
  if (InitMark::Instance().hasNetwork) return false;
  CommonUtils::ShowToast(kOffline, kToastMs);
  return true;
}

// Opened after the entry is gone, so it belongs to no window.
Task<> ShowCreateTip() {
  co_await Delay(kBeforeCreateTip);
  co_await UIManager::ShowUI(ChallengeLayer::kCreateTipPath,
                             OkPara{.okAction = [] { InCreation::Show(""); }, .hideOnOk = true});
}

// The player's own level as the server keeps it; empty when there is none to show.
Task<std::string> FetchMyGame() {
  PlayerData& player = PlayerData::Instance();
  Requets::GetMyCustomGame request;
  request.uid = player.GetUidStr();
  request.qid = player.questionId.value_or("");
  const auto sent = request.Send();
  // A request that could not be sent ends like one without a level, with an empty string and no
  // toast of its own.
  if (!sent) co_return "";
  const auto reply = co_await sent->WaitForResponseAsync();
  if (reply->code == kNoSuchLevel) {
    // Kept, the id would hide the way to make a level for good.
    player.questionId.reset();
    player.quesAnsCnt = 0;
    MarkLocalDataChanged();
    co_return "";
  }
  if (reply->code != ResponseCode::OK) {
    CommonUtils::ShowToast(reply->code == ResponseCode::TIMEOUT ? "网络错误,请重试" : "网络失败,请重试",
                           kToastMs);
    co_return "";
  }
  // Stays null unless the reply is an object holding an object under "data", so a reply of another
  // shape ends as an empty level instead of a JSON exception.
  const Json* data = nullptr;
  if (reply->response && reply->response->is_object()) {
    const auto found = reply->response->find("data");
    if (found != reply->response->end() && found->is_object()) data = &*found;
  }
  if (!data) co_return "";
  const auto answered = data->find("quesAnsCnt");
  // A missing count or a 0 leaves the kept one alone: with 12 kept, a reply of 0 still shows 12,
  // while a reply of 15 replaces it.
  if (answered != data->end() && answered->is_number_integer() && answered->get<int64_t>() != 0) {
    player.quesAnsCnt = static_cast<int>(answered->get<int64_t>());
  }
  const auto ques = data->find("ques");
  co_return ques != data->end() && ques->is_string() ? ques->get<std::string>() : "";
}

}  // namespace

REGISTER_COMPONENT(ChallengeLayer);

Task<> ChallengeLayer::Show(std::any args) { co_await UIManager::ShowUI(kPath, std::move(args)); }

std::string_view ChallengeLayer::NameOf(ChallengeState state) {
  switch (state) {
    case ChallengeState::Invalide: return "Invalide";
    case ChallengeState::NotOpen: return "NotOpen";
    case ChallengeState::NotStart: return "NotStart";
    case ChallengeState::Started: return "Started";
    case ChallengeState::Finished: return "Finished";
  }
  return "Invalide";
}

void ChallengeLayer::OnStart() {
  // Must be filled before CheckState, because SetState walks this list to show one caption and
  // hide the other two.
  mutexLabels = {startLabel, continueLabel, finishLabel};
  CheckState();
  // Exactly one of making and looking at the own level is offered.
  CheckMyGame();
}

Task<> ChallengeLayer::OnShowAsync(std::any) {
  node().SetScale(0);
  co_await ScaleTo(node(), 1, kOpenSeconds).SetEase(Ease::OutBack);
  RedDotMgr::Instance().Clear(RedDotType::NewChallenge);
}

// The order of the tests is the rule: a closed activity beats the opening hours, and the hours
// beat progress, so a finished challenge outside its hours still shows as locked. The lock text is
// written here rather than in SetState, so it is renewed even when the state stays NotOpen. Hours
// 9 and 21 read as 09:00~21:00.
void ChallengeLayer::CheckState() {
  const ChallengeData& challenge = ChallengeData::Instance();
  ChallengeState next = ChallengeState::NotStart;
  if (!challenge.IsOpen()) {
    lockTimeLabel->SetText("活动已关闭，请等待下次开启");
    next = ChallengeState::NotOpen;
  } else if (!challenge.IsOpenTime()) {
    lockTimeLabel->SetText(
        fmt::format("开启时间：{:02}:00~{:02}:00", challenge.StartHour(), challenge.EndHour()));
    next = ChallengeState::NotOpen;
  } else if (challenge.HasFinished()) {
    next = ChallengeState::Finished;
  } else if (challenge.HasStarted()) {
    next = ChallengeState::Started;
  }
  SetState(next);
}

void ChallengeLayer::SetState(ChallengeState next) {
  // CheckState never yields Invalide, the initial value, so its first call always gets past this
  // line and sets up the nodes; later calls with the same result change nothing.
  if (next == state_) return;
  switch (next) {
    case ChallengeState::NotOpen:
      openNode->SetActive(false);
      lockNode->SetActive(true);
      break;
    case ChallengeState::NotStart:
    case ChallengeState::Started:
    case ChallengeState::Finished: {
      openNode->SetActive(true);
      lockNode->SetActive(false);
      const Ref<Node>& caption = next == ChallengeState::NotStart  ? startLabel
                                 : next == ChallengeState::Started ? continueLabel
                                                                   : finishLabel;
      ActiveMutexLabel(*caption);
      break;
    }
    case ChallengeState::Invalide: break;
  }
  LogInfo("challenge state :{}", NameOf(next));
  state_ = next;
}

void ChallengeLayer::ActiveMutexLabel(const Node& shown) {
  for (const Ref<Node>& label : mutexLabels) {
    // Compares node identity, so the shown label has to be one of those in the list, or every
    // caption ends up hidden.
    if (label) label->SetActive(label.get() == &shown);
  }
}

// A missing id and an empty one count alike as having no level. FetchMyGame can drop the id, so
// this has to run again after it.
void ChallengeLayer::CheckMyGame() {
  const bool none = PlayerData::Instance().questionId.value_or("").empty();
  createNode->SetActive(none);
  previewNode->SetActive(!none);
}

void ChallengeLayer::OnClickChallenge() {
  const int startLevel = ConfigMgr::Instance().GetOnlineConf().puzzle.startLevel;
  // The level must be above startLevel, not equal to it: with startLevel 10, a player at level 10
  // gets the toast and one at level 11 goes on.
  if (PlayerData::Instance().level <= startLevel) {
    CommonUtils::ShowToast(fmt::format("完成第{}关后解锁", startLevel), kToastMs);
    return;
  }
  switch (state_) {
    case ChallengeState::NotStart:
    case ChallengeState::Started: StartChallenge(challengeBtn); break;
    case ChallengeState::Finished: ShowFinish(); break;
    // NotOpen ends here, so a tap on the locked entry starts nothing.
    default: break;
  }
}

Task<> ChallengeLayer::StartChallenge(Ref<OnlyOneClickButton> sender) {
  if (Offline()) co_return;
  co_await checkChanllenge();
  // The button is blocked only while Start is pending and is released before the result is looked
  // at, so a failed start can be tried again from the same window.
  if (sender) sender->SetInteractable(false);
  LogInfo("ChallengerLayer start");
  const bool started = co_await ChallengeData::Instance().Start();
  if (sender) sender->SetInteractable(true);
  if (!started) {
    CommonUtils::ShowToast("获取挑战失败，请检查网络后重试", kToastMs);
    co_return;
  }
  // Start may have changed the shared data, so the state is worked out anew before the code below
  // relies on it.
  CheckState();
  // The server may answer that today's challenge was solved already: the entry then shows the result.
  if (state_ == ChallengeState::Finished) co_return;
  const auto& showScreen = ChallengeEntryLinks::Instance().showScreen;
  if (!showScreen) co_return;
  co_await showScreen(ChallengeData::Instance().GetConfig());
  ChallengeData::Instance().SaveToLocal();
  node().Destroy();
}

// With the switch off, hasTips is forced to true and the panel never opens. With it on, the panel
// needs all three: getIsChallengeToday is false, tipCnt is not above 0, and HasRewardTimes is
// true. StartChallenge awaits this and then goes on, whatever came of the panel, since no result
// is passed back.
Task<> ChallengeLayer::checkChanllenge() {
  const bool tipSwitch = ConfigMgr::Instance().GetOnlineConf().IsChallengeTipOpen();
  const bool offeredToday = CheckTipPanel::getIsChallengeToday();
  const int tips = PlayerData::Instance().tipCnt;
  LogInfo("ChallengerLayer1:{}  {}", tips, offeredToday ? "True" : "False");
  const bool hasTips = tipSwitch ? tips > 0 : true;
  if (!offeredToday && !hasTips && VideoManager::HasRewardTimes()) co_await CheckTipPanel::Show();
}

Task<> ChallengeLayer::ShowFinish() {
  const auto& showFinish = ChallengeEntryLinks::Instance().showFinish;
  if (!showFinish) co_return;
  // The false marks a look back at an earlier solve, which makes the finish window's home button
  // lead to the menu and not to the chip card.
  co_await showFinish(false, true);
  node().Destroy();
}

void ChallengeLayer::OnClickRank() { OpenRank(); }

Task<> ChallengeLayer::OpenRank() {
  LogInfo("click challenge rank!");
  const auto& showRank = ChallengeEntryLinks::Instance().showRank;
  if (showRank) co_await showRank();
}

void ChallengeLayer::OnClickCreate() {
  node().Destroy();
  ShowCreateTip();
}

void ChallengeLayer::OnClickPreview() { OpenPreview(); }

Task<> ChallengeLayer::OpenPreview() {
  if (Offline()) co_return;
  const std::string ques = co_await FetchMyGame();
  // Runs before the empty check, because an id dropped by FetchMyGame must turn the preview button
  // back into the create button even though there is nothing to preview.
  CheckMyGame();
  if (ques.empty()) co_return;
  // The editor opens nothing for a level it cannot lay out; the entry stays so the player is not left
  // with an empty screen.
  if (!PreviewRecord(ques)) {
    CommonUtils::ShowToast("关卡无法预览", kToastMs);
    co_return;
  }
  co_await InCreation::Show(ques);
  node().Destroy();
}

void ChallengeLayer::Hide() {
  node().Destroy();
  // The link lives in a singleton and not in the window, so it can still be called after Destroy.
  if (const auto& reShow = ChallengeEntryLinks::Instance().reShowMenu) reShow();
}

void ChallengeLayer::Describe(Fields& fields) {
  fields.Part("challengeBtn", challengeBtn);
  fields.Part("startLabel", startLabel);
  fields.Part("continueLabel", continueLabel);
  fields.Part("finishLabel", finishLabel);
  fields.Part("openNode", openNode);
  fields.Part("lockNode", lockNode);
  fields.Part("createNode", createNode);
  fields.Part("previewNode", previewNode);
  fields.Part("lockTimeLabel", lockTimeLabel);
  fields.Action("OnClickChallenge", this, &ChallengeLayer::OnClickChallenge);
  fields.Action("OnClickRank", this, &ChallengeLayer::OnClickRank);
  fields.Action("OnClickCreate", this, &ChallengeLayer::OnClickCreate);
  fields.Action("OnClickPreview", this, &ChallengeLayer::OnClickPreview);
  fields.Action("Hide", this, &ChallengeLayer::Hide);
}

}  // namespace game
