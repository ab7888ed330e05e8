/*
 * Turns taps on the panel's buttons into changes of the running game: OnStart attaches the
 * handlers and OnDestroy takes them off again. ShowContent switches between the open panel and its
 * small button. The handlers work on state that the game shares, such as PlayerData, JudgeData and
 * the preferences, or raise events that other code answers. Several of them report through Log,
 * which adds lines to the panel itself.
 */
#include "app/debug/debug_layer.h"

#include <algorithm>
#include <limits>

#include "app/debug/debug_setup.h"
#include "app/debug/video_record.h"
#include "data/player_data.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/fields.h"
#include "engine/task/wait.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "framework/events/event_bus.h"
#include "framework/events/game_global.h"
#include "framework/time/date_time.h"
#include "framework/time/time_util.h"
#include "framework/util/game_util.h"
#include "framework/windows/ui_manager.h"
#include "framework/windows/ui_root.h"
#include "modes/judge/state/judge_data.h"
#include "net/requests/login.h"
#include "platform_bridge/ads/video_manager.h"
#include "platform_bridge/ads/video_type.h"
#include "platform_bridge/native_interface.h"
#include "puzzle/level/game_controller.h"
#include "puzzle/level/in_game.h"
#include "ui_toolkit/buttons/only_one_click_button.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {
namespace {

// These names are compared with node names at run time, so a renamed node is simply not found and
// the step that needs it does nothing.
constexpr char kBackground[] = "GrayBG";
constexpr char kJudgeWindow[] = "JudgeLayer";
// One short of the quiz's 21, so the next right answer completes it.
constexpr int kJudgeAlmostDone = 20;

std::string LocalDate(int64_t time) { return TimeUtil::FormatDateTime(time, DateTime::kFullPattern); }

}  // namespace

REGISTER_COMPONENT(DebugLayer);

void DebugLayer::Show() { UIManager::ShowUI(kPath); }

Task<> DebugLayer::OnShowAsync(std::any) {
  LogInfo("DebugLayer showed");
  co_await Delay(0.001);
}

void DebugLayer::OnStart() {
  // This node is the template that Log copies, so it stays hidden and only the copies show.
  logItem->SetActive(false);
  btnDebug->onClick.Add(this, &DebugLayer::OnBtnDebugClick);
  btnClose->onClick.Add(this, &DebugLayer::OnBtnCloseClick);
  btnClearUserData->onClick.Add(this, &DebugLayer::OnBtnClearUserDataClick);
  btnRwardAds->onClick.Add(this, &DebugLayer::OnBtnRewardAdsDataClick);
  btnInterAds->onClick.Add(this, &DebugLayer::OnBtnInterAdsDataClick);
  btnUpdate->onClick.Add(this, &DebugLayer::OnBtnUpdateClick);
  btnFinishCurRound->onClick.Add(this, &DebugLayer::OnBtnFinishCurRoundClick);
  btnFinishJudge->onClick.Add(this, &DebugLayer::OnBtnFinishJudgeClick);
  btnChangeTime->onClick.Add(this, &DebugLayer::OnChangeRecordTime);
  btnIdiomResetTimes->onClick.Add(this, &DebugLayer::OnBtnIdiomResetTimesClick);
  btnAutoLevelAddGrade->onClick.Add(this, &DebugLayer::OnBtnAutoLevelAddGradeClick);
  btnAutoLevelSubGrade->onClick.Add(this, &DebugLayer::OnBtnAutoLevelSubGradeClick);
  btnAutoLevelResetStatus->onClick.Add(this, &DebugLayer::OnBtnAutoLevelResetStatusClick);
  // Brings the dimming and the small button into line with the state in which the content was laid
  // out.
  ShowContent(groupContent->activeSelf());
}

void DebugLayer::OnDestroy() {
  for (const Ref<OnlyOneClickButton>& button :
       {btnDebug, btnClose, btnClearUserData, btnRwardAds, btnInterAds, btnUpdate, btnFinishCurRound,
        btnFinishJudge, btnChangeTime, btnIdiomResetTimes, btnAutoLevelAddGrade, btnAutoLevelSubGrade,
        btnAutoLevelResetStatus}) {
    // A button that outlives the panel must not call back into it, and a reference that was never
    // filled is skipped.
    if (button) button->onClick.RemoveAll(this);
  }
}

// The small button is shown exactly when the content is not, so there is always a way to open or
// close the panel. A missing background is tolerated.
void DebugLayer::ShowContent(bool shown) {
  GameUtil::SetActiveEx(*groupContent, shown);
  if (Node* background = node().Find(kBackground)) GameUtil::SetActiveEx(*background, shown);
  GameUtil::SetActiveEx(*btnDebug, !shown);
}

void DebugLayer::OnBtnDebugClick() { ShowContent(true); }

void DebugLayer::OnBtnCloseClick() { ShowContent(false); }

void DebugLayer::Log(const std::string& log) {
  // The order matters: the text is set before its height is measured, and the column is arranged
  // before the scroll moves, so that the new line already counts in the content's size.
  Node& line = GameUtil::InstantiateAndActive(*logItem, *logContent);
  TextEx& text = line.Require<TextEx>();
  text.SetText(TimeUtil::FormatDateTime(TimeUtil::ServerTime(), "HH:mm:ss") + "  " + log);
  line.sizeDelta.y = text.PreferredHeight();
  // The newest line in sight.
  if (auto* column = logContent->Get<LayoutGroup>()) column->Arrange();
  if (auto* scroll = logScroll->Get<ScrollView>()) scroll->SetNormalizedPosition(1, 0);
}

// The save component writes nothing more in this run; the game's own save file is left alone.
void DebugLayer::OnBtnClearUserDataClick() {
  NativeInterface::ClearUserData();
  Engine::Instance().preferences().DeleteAll();
  // Raised last, so that listeners who look at the preferences find them already emptied.
  Events().OnClearUserData.Raise();
}

// The panel lies over every window, so it steps aside for the ones these open.
void DebugLayer::OnBtnRewardAdsDataClick() {
  ShowContent(false);
  VideoManager::playRewardVideo(VideoType::Energy, true);
}

void DebugLayer::OnBtnInterAdsDataClick() {
  ShowContent(false);
  VideoManager::PlayFullVideo();
}

void DebugLayer::OnBtnUpdateClick() {
  const auto& show = DebugSetup::Instance().showUpdateNotice;
  // The function stays empty until the app fills it in, and calling an empty std::function would
  // throw, so the tap only leaves a log line.
  if (!show) {
    Log("这一版还没有更新提示");
    return;
  }
  ShowContent(false);
  show();
}

// Only on a level screen that is up: the hidden one behind the home screen keeps its level for later.
void DebugLayer::OnBtnFinishCurRoundClick() {
  const InGame* screen = InGame::instance().get();
  if (!screen || !screen->node().activeInHierarchy() || !screen->gameController) return;
  const Ref<EventBus>& bus = screen->gameController->eventBus;
  if (!bus) return;
  ShowContent(false);
  // The panel only fires the event on the level's own bus; finishing the level is left to whoever
  // listens there.
  bus->FireEvent("game_finish");
}

// Acts only while a judge window is open under the interface root, and moves the counter rather
// than ending the quiz. A window already marked for destruction does not count, so a quiz that is
// closing is left alone.
void DebugLayer::OnBtnFinishJudgeClick() {
  const Ref<UIRoot> root = UIRoot::instance();
  if (!root || !root->gameUI) return;
  for (const Node& window : root->gameUI->children()) {
    if (window.name != kJudgeWindow || window.doomed()) continue;
    JudgeData::Ins().CorrectCnt = kJudgeAlmostDone;
    return;
  }
}

// Moves the stored time back by one day and keeps the count: "3_1700000000" becomes
// "3_1699913600". With no record there is nothing to rewind.
void DebugLayer::OnChangeRecordTime() {
  Preferences& prefs = Engine::Instance().preferences();
  const std::string text = prefs.GetString(VideoManager::kCapKey);
  if (text.empty()) return;
  const std::optional<VideoRecord> record = ReadVideoRecord(text);
  // Near the lowest 64-bit value the subtraction below would overflow, which is undefined for
  // signed numbers, so such a time is treated like unreadable text and the stored record is not
  // touched.
  if (!record || record->time < std::numeric_limits<int64_t>::min() + kDaySeconds) {
    LogWarning("the videos' day record is unreadable and stays: {}", text);
    return;
  }
  const VideoRecord rewound{record->count, record->time - kDaySeconds};
  LogInfo("saveTime before:{},times:{}", LocalDate(record->time), record->count);
  LogInfo("saveTime end:{},times:{}", LocalDate(rewound.time), rewound.count);
  prefs.SetString(VideoManager::kCapKey, rewound.Text());
}

void DebugLayer::OnBtnIdiomResetTimesClick() {
  const DebugSetup& setup = DebugSetup::Instance();
  if (setup.testAccountUser.empty() || setup.testAccountPwd.empty()) {
    Log("没有测试账号：请在开发者设置里填写");
    return;
  }
  // Not awaited: the tap returns while the request is still on its way.
  ResetTestAccount(std::to_string(PlayerData::Instance().uid), setup.testAccountUser, setup.testAccountPwd);
}

// The texts are taken by value so that the coroutine holds its own copies; the caller's
// temporaries are gone once it first suspends. Being static, it does not touch the panel, which
// may be destroyed before the reply.
Task<> DebugLayer::ResetTestAccount(std::string uid, std::string user, std::string pwd) {
  Requets::TestUserInfo reset;
  reset.uid = std::move(uid);
  reset.user = std::move(user);
  reset.pwd = std::move(pwd);
  const auto sent = reset.Send();
  // The reply, whatever it says, is not shown.
  if (sent) co_await sent->WaitForResponseAsync();
}

// A new grade starts with a fresh state and count, so each change of grade also runs the reset and
// leaves two log lines.
void DebugLayer::SetGrade(int grade) {
  PlayerData::Instance().autoLevelGrade = grade;
  Log("当前段位:" + std::to_string(grade));
  OnBtnAutoLevelResetStatusClick();
}

void DebugLayer::OnBtnAutoLevelAddGradeClick() {
  // Stops at the top grade: 12 becomes 13, and 13 stays 13. The reset in SetGrade runs even when
  // the grade does not move.
  SetGrade(std::min(kTopGrade, PlayerData::Instance().autoLevelGrade + 1));
}

void DebugLayer::OnBtnAutoLevelSubGradeClick() {
  // Grade 1 is the floor: 2 becomes 1, and 1 stays 1.
  SetGrade(std::max(1, PlayerData::Instance().autoLevelGrade - 1));
}

// Clears the state and its count together but leaves the grade as it is. SetGrade calls it too, so
// a change here also affects both grade buttons.
void DebugLayer::OnBtnAutoLevelResetStatusClick() {
  PlayerData& player = PlayerData::Instance();
  player.autoLevelState = 0;
  player.autoLevelCurStateCnt = 0;
  Log("当前状态已经重置为0,次数也为0");
}

// The names are plain strings, spelled like the members, "btnRwardAds" included. Renaming a member
// does not rename its string.
void DebugLayer::Describe(Fields& fields) {
  fields.Part("groupContent", groupContent);
  fields.Part("btnDebug", btnDebug);
  fields.Part("btnClose", btnClose);
  fields.Part("btnClearUserData", btnClearUserData);
  fields.Part("btnRwardAds", btnRwardAds);
  fields.Part("btnInterAds", btnInterAds);
  fields.Part("btnUpdate", btnUpdate);
  fields.Part("btnFinishCurRound", btnFinishCurRound);
  fields.Part("btnFinishJudge", btnFinishJudge);
  fields.Part("btnChangeTime", btnChangeTime);
  fields.Part("btnIdiomResetTimes", btnIdiomResetTimes);
  fields.Part("btnAutoLevelAddGrade", btnAutoLevelAddGrade);
  fields.Part("btnAutoLevelSubGrade", btnAutoLevelSubGrade);
  fields.Part("btnAutoLevelResetStatus", btnAutoLevelResetStatus);
  fields.Part("logItem", logItem);
  fields.Part("logContent", logContent);
  fields.Part("logScroll", logScroll);
}

}  // namespace game
