#pragma once

#include <any>
#include <string>

#include "framework/windows/window.h"

namespace game {

class OnlyOneClickButton;

// A developer's shortcuts: finish the level or the judge quiz, play test ads, open the update notice, move
// the level maker's grade, rewind the videos' day, clear the device's settings and reset the test account.
// It stays for the rest of the run once opened. Closed, it shrinks to its own small button, and its
// dimming goes with the content so that the game behind can be played.
class DebugLayer : public WindowBaseWithGrayBg {
 public:
  static constexpr char kPath[] = "Debug/DebugLayer";
  static constexpr int kTopGrade = 13;
  static constexpr int64_t kDaySeconds = 86400;

  // Every call opens one more panel.
  static void Show();

  Task<> OnShowAsync(std::any args) override;
  // One line of the panel's log, under the server's time.
  void Log(const std::string& log);

  void OnBtnDebugClick();
  void OnBtnCloseClick();
  void OnBtnClearUserDataClick();
  void OnBtnRewardAdsDataClick();
  void OnBtnInterAdsDataClick();
  void OnBtnUpdateClick();
  void OnBtnFinishCurRoundClick();
  void OnBtnFinishJudgeClick();
  void OnChangeRecordTime();
  void OnBtnIdiomResetTimesClick();
  void OnBtnAutoLevelAddGradeClick();
  void OnBtnAutoLevelSubGradeClick();
  void OnBtnAutoLevelResetStatusClick();

  void Describe(Fields& fields) override;

 private:
  void OnStart() override;
  void OnDestroy() override;
  // Shows or hides the content with the dimming behind it.
  void ShowContent(bool shown);
  void SetGrade(int grade);
  // Not the panel's own: the reply may come after anything.
  static Task<> ResetTestAccount(std::string uid, std::string user, std::string pwd);

  Ref<Node> groupContent;
  Ref<OnlyOneClickButton> btnDebug, btnClose, btnClearUserData, btnRwardAds, btnInterAds, btnUpdate,
      btnFinishCurRound, btnFinishJudge, btnChangeTime, btnIdiomResetTimes, btnAutoLevelAddGrade,
      btnAutoLevelSubGrade, btnAutoLevelResetStatus;
  Ref<Node> logItem;
  Ref<Node> logContent;
  Ref<Node> logScroll;
};

}  // namespace game
