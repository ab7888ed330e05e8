#pragma once

#include "framework/common.h"

namespace game {

class OnlyOneClickButton;
class PoemAnswerArea;
class PoemAnswerData;
class PoemDuelArea;
class PoemGroupTime;
class PoemQuestionArea;
class PoemSentenceData;
class PoemTileData;
class TimerTool;

// The run of a poem duel: levels built one by one from the server's poems, the player's picks and tips,
// the countdown with its time-out and continue, the quit and the end with its rewards. It is the game group
// of the mode's window; its parts are set in that layout.
class PoemGroupGame : public Component {
 public:
  // The live run's controller, or none.
  static PoemGroupGame* instance();
  // What a won run pays, as the home page and the run both show it.
  static void ShowRewardPreview();

  // Loads the mode's data and spends a play on the server; true when a run may start. Says why not itself.
  Task<bool> RequestData();
  // Plays the first level; runs on by itself. `isRestart` changes nothing.
  void StartGame(bool isRestart);
  void EnterNextLevel();
  // Continues the timed-out level with the full time; every placement stays.
  void RestartCurLevel();
  Task<> PassLevel();
  // Ends the run with nothing sent and nothing granted.
  void QuitLevel();
  void CompleteAllLevel();
  void TryUseTip();

  // Into the selected slot; false when refused.
  bool SetAnswer(PoemAnswerData& answerData, bool isByTip);
  void SelectTile(PoemTileData& tileData);
  void UnSetAnswer(PoemTileData& tileData);
  // To the next empty blank on the right, round to the line's start; stays when there is none.
  void SetNextSelected();
  Task<> StartSetUp();

  // A sequence is playing, so the player's actions are refused.
  bool isPerforming() const { return isPerforming_; }
  TimerTool& timer() const { return *timer_; }

  void Describe(Fields& fields) override;

 private:
  void OnStart() override;
  void OnDestroy() override;

  void OnPoemSentenceStateChange(PoemSentenceData& sentence);
  void OnPoemTimeOut();
  void OnBtnReturnClick();
  void ClearCloseConfirm();
  void OnBtnPreviewRewardClick();

  Task<> RunStartGame();
  Task<> RunEnterNextLevel();
  Task<> RunRestartCurLevel();
  Task<> RunQuitLevel();
  Task<> RunCompleteAllLevel();
  Task<> RunTryUseTip();
  Task<> RunTimeOut();
  Task<> Continue();
  void BuildLevel();
  // The areas come in, then the time runs.
  Task<> ShowLevel();
  // Whether the level of that serial is still the one being played.
  bool SameLevel(int serial) const;

  Ref<OnlyOneClickButton> btnReturn_;
  Ref<OnlyOneClickButton> btnPreviewReward_;
  Ref<TimerTool> timer_;
  Ref<PoemGroupTime> groupTime_;
  Ref<PoemQuestionArea> groupQuestion_;
  Ref<PoemAnswerArea> groupAnswer_;
  Ref<PoemDuelArea> groupRole_;

  bool isPerforming_ = false;
  // Counts the levels built and the runs ended, so that what a video or a request brings late can tell that
  // its level is gone.
  int levelSerial_ = 0;
  bool requesting_ = false;
  bool continuing_ = false;
  bool clearsCloseConfirm_ = false;
  Ref<Node> boxConfirm_;
  Ref<Node> closeConfirm_;
};

// The level counter of the run: "2/5". Between runs it keeps the last level's figure, which a won run's
// rewards show over.
class PoemGroupLevel : public Component {
 public:
  void RefreshUI();
  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnDestroy() override;

  Ref<class TextEx> labelCurLevel_;
  bool drawn_ = false;
};

}  // namespace game
