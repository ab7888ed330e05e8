#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>

#include "config/tables/conf_words.h"
#include "framework/common.h"
#include "framework/json/json_codecs.h"
#include "modes/judge/play/judge_play_rules.h"

namespace engine {
class Animator;
}

namespace game {

class JudgeBar;
class JudgeLayer;
class JudgeNPC;
class JudgePlayer;
class JudgetAllTiles;
class TextEx;

// The courtroom: the waiting screen with its start button, then the game itself. Each question shows the
// idiom with one character open and two claimants, one holding the true character and one the impostor's;
// the player throws out the impostor. The clock is the truth while it runs, and the saved start time follows
// it, so a game survives pauses and a closed window.
class JudgeOpenState : public Component {
 public:
  // Each time the window shows this panel: resumes a running game, or waits for a start. With `startGame`
  // the waiting screen keeps its start button hidden, since the window starts at once.
  void UpdateInfo(JudgeLayer& window, bool startGame);
  Task<> OnClickStartGame();
  void UpdateGameStartInfo(const std::any& payload);
  void NPCAnswer(JudgeNPC& tapped);
  // From the wrong-answer panel: the same question again, with the clock where it stopped.
  void ContinueAnswer(int64_t secondsLeft);
  void GiveUP();

  bool CanStart() const { return CanStart_; }
  int64_t m_nRemainSecs() const { return m_nRemainSecs_; }
  const std::optional<ConfJudge>& currentQuestion() const { return currentQuestion_; }
  void Describe(Fields& fields) override;

 private:
  void Updatewaiting(bool startGame);
  void UpdateGaming();
  Routine SetCurrentAnswer();
  void ShowQuestion();
  Routine ShowAnsweAfterAnim(bool bCorrect, Ref<JudgeNPC> kicked, bool bUpgradeJudger, bool bFinish);
  Routine StartTimerCountDown();
  Routine UpdateJudger();
  Routine PlayAnimEnd();
  Routine PlayAudienceAnimEnd();
  void RestartTimer();
  void RestartAudience();
  void TimeUp();
  void ShowStartButton(bool shown);
  void CloseBubbles();
  int RandomOneWife();
  void Reanchor(const char* note);
  void StopRoutines();

  void OnPause(bool paused) override;
  void OnDisable() override;
  void OnDestroy() override;

  Ref<JudgeBar> ThisJudgeBar;
  Ref<JudgetAllTiles> ThisJudgetAllTiles;
  Ref<TextEx> TimeText;
  Ref<TextEx> LeftCountText;
  Ref<Node> StartBtn;
  Ref<Node> StartTip;
  Ref<engine::Animator> LeftStick, RightStick, Audience;
  Ref<JudgePlayer> JudgeAnim;
  Ref<engine::Animator> UpgradeAnim;
  Ref<JudgeNPC> LeftNPC, RightNPC;
  Ref<JudgeLayer> Father;

  std::unique_ptr<judge::WifePool> m_arrWifePool;
  bool CanStart_ = true;
  int64_t m_nRemainSecs_ = 0;
  std::optional<ConfJudge> currentQuestion_;
  float judgeRestY_ = 0;
  bool judgeRestKnown_ = false;
  // The routines stopped and started by name, and the others, which hiding the panel stops too.
  TaskHandle timer_, audience_, cycle_, after_, promote_, sticks_;
};

}  // namespace game
