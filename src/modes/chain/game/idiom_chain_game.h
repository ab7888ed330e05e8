#pragma once

#include <string>

#include "framework/common.h"
#include "modes/chain/game/idiom_chain_game_views.h"

namespace game {

class IdiomChainAnswerItemData;
class IdiomChainQuestionItemData;
class OnlyOneClickButton;
class TimerTool;

// Runs the idiom chain: asks the server for a play, plays eight generated levels against one countdown, takes
// picks, slot taps and hints, and ends a run as completed (end request, reward, story chip), quit or
// restarted. It sits in the game area of the chain panel; the views reach the run through Instance().
class IdiomChainGame : public Component {
 public:
  // The live game, or null.
  static IdiomChainGame* Instance();
  // A run starts, a level changes, a run ends or a continue video plays: picks, slot taps, the hint button
  // and the return button do nothing meanwhile.
  static bool IsPerforming();

  Ref<TimerTool> timer;
  Ref<OnlyOneClickButton> btnReturn;
  Ref<OnlyOneClickButton> btnTip;
  // Holds the chain row and the candidates; slides in at a start and out at a quit.
  Ref<Node> groupIdiom;
  IdiomChainGameViews views;

  bool isPerforming() const { return performing_ > 0; }
  // Between a start and the end of that run by completion or quit.
  bool isInRun() const { return inRun_; }

  // Asks for a play; false after a toast. Checks the generator before the server spends a play.
  Task<bool> ReqStart();
  // Starts a run at level 1, once ReqStart answered true.
  Task<> StartGame();
  // A new run with a new play, from the time-over offer; a refusal leaves the level as it was.
  Task<bool> ReStartGame();
  // Goes on after a rewarded video with the whole countdown again.
  Task<bool> ExpendTime();
  // Ends the run without reward.
  Task<> QuitCurLevel();
  // Puts a candidate into the selected slot.
  void Answer(IdiomChainAnswerItemData& answerItemData, bool isByTip);
  // Takes the player's candidate out of a slot.
  void UnAnswer(IdiomChainQuestionItemData& questionItemData);
  // A hint: by a tip, or by a video when none is left.
  Task<> TryUseTip();
  void OnBtnReturnClick();
  void OnBtnTipClick();

  // True while a level change or the run's completion is under way; the time-over offer waits for it.
  bool isChangingLevel() const { return changingLevel_ > 0; }
  // Completes once no level change or completion is under way.
  Task<> WaitForLevelChange();

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  class Busy;

  Task<> EnterNextGame(std::string lastIdiom, bool isStart);
  Task<> FinishCurLevel();
  Task<> FinishAllLevels();
  Task<bool> ReqEnd();
  Task<> GetReward();
  void SetNextQuestionItemData();
  void EndCurLevel();
  void OnQuestionStateChange();
  void OnTimeOut();
  Task<> ShowTimeOver();
  Task<> Quit();
  void ApplyTip();
  void ResetViews();
  void StopTimer();
  float Elapsed() const;

  int performing_ = 0;
  int starting_ = 0;
  int changingLevel_ = 0;
  // Counts the levels set up, so that a pick can tell that its level finished and the next one came.
  int levelSerial_ = 0;
  bool inRun_ = false;
};

}  // namespace game
