/*
 * Runs the judge quiz from the waiting screen through the questions to the verdict or the end of
 * time. UpdateInfo either resumes a game or shows the waiting screen, from which a successful
 * start event leads to UpdateGaming. SetCurrentAnswer then fills the places, asks a question and
 * starts the clock; a tap comes back through NPCAnswer, and ShowAnsweAfterAnim asks the next
 * question or hands over to another panel. JudgeData keeps the start time and the number of
 * correct answers, while m_nRemainSecs_ is the running clock. The routines are held in handles, so
 * that OnDisable can stop them together.
 */
#include "modes/judge/play/judge_open_state.h"

#include <algorithm>

#include "config/config_mgr.h"
#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/fields.h"
#include "framework/events/game_global.h"
#include "framework/sound/sound_effect_manager.h"
#include "framework/time/time_util.h"
#include "framework/util/common_utils.h"
#include "modes/judge/play/judge_npc.h"
#include "modes/judge/play/judge_player.h"
#include "modes/judge/play/judge_tiles.h"
#include "modes/judge/state/judge_data.h"
#include "modes/judge/window/judge_layer.h"
#include "modes/judge/window/judge_panels.h"
#include "modes/judge/window/judge_window_rules.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {
namespace {

constexpr int kStickBeats = 5;
constexpr float kRiseBy = 300;
constexpr float kRiseSeconds = 0.5f;
constexpr double kBeforeQuestion = 0.5;
constexpr double kAfterAnswer = 0.5;
constexpr double kAfterTilesGo = 0.2;
constexpr double kAfterKick = 0.5;
constexpr double kPromotion = 1.5;
constexpr double kBeforePromotion = 0.5;
constexpr double kNewClaimant = 0.3;
constexpr int kToastMs = 3000;
constexpr char kBadQuestions[] = "题目配置有误";
constexpr char kNoConnection[] = "无法连接，请检查网络";
// The server refuses without a word; this is ours.
constexpr char kRefused[] = "断案暂时无法进行，请稍后再试";

JudgeData& D() { return JudgeData::Ins(); }

}  // namespace

REGISTER_COMPONENT(JudgeOpenState);

void JudgeOpenState::UpdateInfo(JudgeLayer& window, bool startGame) {
  Father = Ref(window);
  // Unregistering first keeps a single registration when the window calls this repeatedly; two
  // would run UpdateGaming twice for one start.
  Events().UnregisterEvent(JudgeData::kGameStartedEvent, this, &JudgeOpenState::UpdateGameStartInfo);
  Events().RegisterEvent(JudgeData::kGameStartedEvent, this, &JudgeOpenState::UpdateGameStartInfo);
  if (judge::CanResume(D().StartTime, TimeUtil::ServerTime(), D().IsAnswerWrong)) {
    UpdateGaming();
  } else {
    Updatewaiting(startGame);
  }
}

void JudgeOpenState::ShowStartButton(bool shown) {
  LeftCountText->SetText(judge::ChancesText(D().RemainChances));
  LeftCountText->node().SetActive(shown);
  LeftCountPill->SetActive(shown);
  StartBtn->SetActive(shown);
}

void JudgeOpenState::Updatewaiting(bool startGame) {
  // Also marks that no game is under way, so that OnDisable does not save a clock for the waiting
  // screen.
  CanStart_ = true;
  SoundEffectManager::instance().PlaySoundEffect("judgeWord_start", 1);
  StartTip->SetActive(true);
  ShowStartButton(!startGame);
  ThisJudgetAllTiles->node().SetActive(false);
  LeftStick->Play("cycle", kStickBeats);
  RightStick->Play("cycle", kStickBeats);
  // Started after both sticks play "cycle", because the routine goes straight on to "end" when it
  // finds that clip not playing.
  sticks_ = PlayAnimEnd();
  JudgeAnim->PlayerAnim().Play("judge", Animator::kForever);
  TimeText->SetText(judge::ClockText(judge::kGameSeconds));
  D().CorrectCnt = 0;
  CloseBubbles();
  LeftNPC->UpdateInfo(RandomOneWife(), false);
  RightNPC->UpdateInfo(RandomOneWife(), false);
  Audience->Play("idle_1", 1);
  RestartAudience();
  ThisJudgeBar->UpdateInfo(false);
  JudgeAnim->node().SetActive(false);
  JudgeAnim->UpdateInfo(1);
}

// A question cut short by the clock or a closed window leaves its bubbles open; they must not take a tap.
void JudgeOpenState::CloseBubbles() {
  LeftNPC->HideAnswer(false);
  RightNPC->HideAnswer(false);
}

void JudgeOpenState::UpdateGaming() {
  CloseBubbles();
  ThisJudgeBar->UpdateInfo(false);
  // Set before the question cycle starts, since both the countdown and the start time saved with
  // the question are taken from it.
  m_nRemainSecs_ = judge::SecondsLeft(D().StartTime, TimeUtil::ServerTime());
  LeftStick->Stop();
  RightStick->Stop();
  // An older cycle may still be in its opening delay; left running, it would put a second question
  // and restart the clock.
  cycle_.Stop();
  cycle_ = SetCurrentAnswer();
  RestartAudience();
  Node& judge = JudgeAnim->node();
  JudgeAnim->UpdateInfo(judge::GradeFor(D().CorrectCnt));
  judge.SetActive(true);
  KillTweens(judge);
  // The resting height is read once, because a later call may find the judge still rising. With a
  // rest at 0 he starts at -300 and is back at 0 after half a second.
  if (!judgeRestKnown_) {
    judgeRestY_ = judge.anchoredPosition.y;
    judgeRestKnown_ = true;
  }
  judge.anchoredPosition.y = judgeRestY_ - kRiseBy;
  MoveYTo(judge, judgeRestY_, kRiseSeconds);
}

Task<> JudgeOpenState::OnClickStartGame() {
  // CanStart_ drops before the wait, so further taps do nothing while the start is pending. It
  // stays false after a success and comes back after a failure.
  if (!CanStart_) co_return;
  CanStart_ = false;
  const bool ok = co_await D().startGame();
  CanStart_ = !ok;
  // However the start failed, the player may try again from the waiting screen.
  if (!ok && node().activeInHierarchy()) ShowStartButton(true);
}

void JudgeOpenState::UpdateGameStartInfo(const std::any& payload) {
  const auto* event = std::any_cast<JudgeEvent>(&payload);
  // A payload of another type gives a null pointer here and is ignored.
  if (!event) return;
  if (event->success) {
    UpdateGaming();
    return;
  }
  switch (event->error) {
    case JudgeEvent::kBadQuestions: CommonUtils::ShowToast(kBadQuestions, kToastMs); break;
    case JudgeEvent::kRefused:
      CommonUtils::ShowToast(event->msg.empty() ? kRefused : event->msg, kToastMs);
      break;
    case JudgeEvent::kNoConnection: CommonUtils::ShowToast(kNoConnection, kToastMs); break;
    default: break;
  }
}

Routine JudgeOpenState::SetCurrentAnswer() {
  CanStart_ = false;
  LeftCountText->node().SetActive(false);
  LeftCountPill->SetActive(false);
  StartBtn->SetActive(false);
  StartTip->SetActive(false);
  for (JudgeNPC* place : {LeftNPC.get(), RightNPC.get()}) {
    // Only empty places are filled, so a claimant who is already standing stays. A place whose
    // wife is still loading counts as empty too; the new call then replaces the pending load.
    if (!place->HasNPC()) place->UpdateInfo(RandomOneWife(), true);
  }
  co_await Delay(kBeforeQuestion);
  // The question comes before the clock, so the opening delay costs the player no time.
  ShowQuestion();
  RestartTimer();
}

void JudgeOpenState::ShowQuestion() {
  const auto& questions = D().CurrentQuestions;
  // The number of correct answers is also the index of the next question, so it has to stay below
  // the number of questions. A wrong answer does not raise it, and the same index is used again.
  if (!questions || D().CorrectCnt < 0 || D().CorrectCnt >= static_cast<int>(questions->size())) {
    LogWarning("断案题目判断出错");
    return;
  }
  LeftNPC->PlayIdle();
  RightNPC->PlayIdle();
  currentQuestion_ = (*questions)[static_cast<size_t>(D().CorrectCnt)];
  ThisJudgetAllTiles->node().SetActive(true);
  ThisJudgetAllTiles->UpdateInfo(*currentQuestion_);
  LogInfo("正确答案：{}", currentQuestion_->idiom);
  // Saves the game with the time now left, so that the pause before the question is not charged in
  // the stored start time.
  Reanchor(nullptr);
  const std::string truth = judge::TrueCharacter(*currentQuestion_);
  // An even chance for each side; the other side always claims the typo.
  const bool truthOnLeft = Engine::Instance().random().Real() < 0.5f;
  JudgeNPC& honest = truthOnLeft ? *LeftNPC : *RightNPC;
  JudgeNPC& impostor = truthOnLeft ? *RightNPC : *LeftNPC;
  honest.ShowQuestion(*this, truth);
  impostor.ShowQuestion(*this, currentQuestion_->typo);
}

void JudgeOpenState::NPCAnswer(JudgeNPC& tapped) {
  if (!currentQuestion_) return;
  JudgeNPC& other = &tapped == LeftNPC.get() ? *RightNPC : *LeftNPC;
  const bool right = judge::IsRightPick(*currentQuestion_, tapped.Word());
  bool upgrade = false, finish = false;
  if (right) {
    ++D().CorrectCnt;
    ThisJudgeBar->UpdateInfo(true);
    // Tested after the count has gone up, so it is true on each answer that completes a grade, the
    // last one included if it falls on such a step.
    upgrade = D().CorrectCnt % judge::kAnswersPerGrade == 0 && D().CorrectCnt > 0;
    finish = D().CorrectCnt >= judge::kQuestions;
    // The clock runs on through the animations between questions; only the last right answer or a
    // wrong one stops it here.
    if (finish) timer_.Stop();
  } else {
    D().recordErrorIdx(currentQuestion_->id);
    timer_.Stop();
  }
  tapped.UpdateFace(right);
  other.UpdateFace(!right);
  SoundEffectManager::instance().PlaySoundEffect(right ? "judgeWord_correct" : "judgeWord_error", 1);
  ThisJudgetAllTiles->ShowResult(right);
  // Closing both bubbles ends the taps on both sides at once, so an answer cannot be counted twice
  // before the next question opens them.
  LeftNPC->HideAnswer(true);
  RightNPC->HideAnswer(true);
  // It is the impostor who is thrown out either way: after a right pick she is the one not tapped,
  // after a wrong pick the one tapped.
  after_ = ShowAnsweAfterAnim(right, Ref(right ? other : tapped), upgrade, finish);
}

Routine JudgeOpenState::ShowAnsweAfterAnim(bool bCorrect, Ref<JudgeNPC> kicked, bool bUpgradeJudger,
                                           bool bFinish) {
  co_await Delay(kAfterAnswer);
  if (bCorrect) {
    ThisJudgetAllTiles->DisappearAnim();
    co_await Delay(kAfterTilesGo);
  }
  kicked->PlayBeDivorce();
  co_await Delay(kAfterKick);
  if (bUpgradeJudger) {
    // Runs beside this routine: the new grade shows after 0.5 of the 1.5 seconds waited here,
    // which leaves a second to see it.
    promote_ = UpdateJudger();
    co_await Delay(kPromotion);
  }
  if (!bCorrect) {
    // The question is gone if the player left meanwhile.
    if (currentQuestion_) Father->ErrorPanel().UpdaetInfo(*this, *currentQuestion_, m_nRemainSecs_);
  } else if (bFinish) {
    Father->UpdateInfoWithCloseTip(judge::JudgeState::BoxNoOpen, judge::kCollectTip, false);
  } else {
    // Only the emptied place gets a new wife. She is called 0.5 seconds after the kick began,
    // while the former one needs 0.25 + 0.6 = 0.85 seconds to be gone, so both can be on the stage
    // for a moment.
    kicked->UpdateInfo(RandomOneWife(), true);
    co_await Delay(kNewClaimant);
    ShowQuestion();
  }
}

Routine JudgeOpenState::UpdateJudger() {
  const int correct = D().CorrectCnt;
  // The last answer brings no promotion, because the game is then over and the chest comes next.
  if (correct < 0 || correct >= judge::kQuestions) co_return;
  SoundEffectManager::instance().PlaySoundEffect("Wow", 1);
  co_await Delay(kBeforePromotion);
  const int level = judge::GradeFor(correct);
  JudgeAnim->UpdateInfo(level);
  if (level > 1) {
    UpgradeAnim->node().SetActive(true);
    UpgradeAnim->Play("upgrade", 1);
  }
}

void JudgeOpenState::RestartTimer() {
  // Stopped first, since two countdowns on the same m_nRemainSecs_ would take two seconds off for
  // each one that passes.
  timer_.Stop();
  timer_ = StartTimerCountDown();
}

// Real seconds: a slowed game must not slow the clock.
Routine JudgeOpenState::StartTimerCountDown() {
  while (m_nRemainSecs_ >= 0 && !D().IsAnswerWrong) {
    co_await RealDelay(1);
    // Held at 0, so a game resumed with nothing left still gets one tick and then ends through
    // TimeUp: 0 - 1 becomes 0, not -1.
    m_nRemainSecs_ = std::max<int64_t>(0, m_nRemainSecs_ - 1);
    if (m_nRemainSecs_ <= judge::kCountdownFrom)
      SoundEffectManager::instance().PlaySoundEffect("countdown", 1);
    TimeText->SetText(judge::ClockText(m_nRemainSecs_));
    if (m_nRemainSecs_ == 0) {
      TimeUp();
      co_return;
    }
  }
}

// The time-over panel hides this one, which stops this very routine at its next wait; the finish is the
// quiz state's own task, so it runs to its end all the same.
void JudgeOpenState::TimeUp() {
  if (Father) Father->UpdateInfo(judge::JudgeState::TimeOver);
  D().finishGame(false, 0);
}

Routine JudgeOpenState::PlayAnimEnd() {
  while (LeftStick->playing() && LeftStick->clipName() == "cycle") co_await NextFrame();
  LeftStick->Play("end", 1);
  RightStick->Play("end", 1);
}

void JudgeOpenState::RestartAudience() {
  audience_.Stop();
  audience_ = PlayAudienceAnimEnd();
}

Routine JudgeOpenState::PlayAudienceAnimEnd() {
  while (Audience->playing()) co_await NextFrame();
  const bool wasSecond = Audience->clipName() == "idle_2";
  // The one-time "idle_1" of the waiting screen gives way to an endless "idle_2"; a finished
  // "idle_2" would give way to "idle_1".
  Audience->Play(wasSecond ? "idle_1" : "idle_2", Animator::kForever);
}

// The caller brings the seconds left, so the time spent away from the questions is not charged.
// SetCurrentAnswer then refills the thrown-out claimant's place and asks again.
void JudgeOpenState::ContinueAnswer(int64_t secondsLeft) {
  m_nRemainSecs_ = secondsLeft;
  if (currentQuestion_) ThisJudgetAllTiles->UpdateInfo(*currentQuestion_);
  cycle_.Stop();
  cycle_ = SetCurrentAnswer();
}

void JudgeOpenState::GiveUP() {
  D().finishGame(false, 0);
  LeftNPC->ClearNPC();
  RightNPC->ClearNPC();
  if (Father) Father->UpdateInfo();
}

int JudgeOpenState::RandomOneWife() {
  // Built on the first draw and kept, so the ids are those the config held at that moment.
  if (!m_arrWifePool) {
    std::vector<int> table;
    for (const auto& [id, wife] : *ConfigMgr::Instance().confWifeInfo.Value) table.push_back(id);
    m_arrWifePool = std::make_unique<judge::WifePool>(std::move(table));
  }
  return m_arrWifePool->Draw(Engine::Instance().random());
}

// Moves the stored start so that it fits m_nRemainSecs_ at the present server time, then saves the
// state. A null note saves without logging.
void JudgeOpenState::Reanchor(const char* note) {
  D().StartTime = judge::StartFor(m_nRemainSecs_, TimeUtil::ServerTime());
  D().saveJudgeState();
  if (note) LogInfo("{}{}", note, m_nRemainSecs_);
}

void JudgeOpenState::OnPause(bool paused) {
  if (!node().activeInHierarchy() || D().StartTime == 0) return;
  if (paused) {
    Reanchor("暂停断案:");
  } else {
    // Recounted from the start time saved at the pause, so the time spent in the background counts
    // against the player.
    m_nRemainSecs_ = judge::SecondsLeft(D().StartTime, TimeUtil::ServerTime());
    LogInfo("继续断案:{}", m_nRemainSecs_);
  }
}

void JudgeOpenState::StopRoutines() {
  // A new routine handle has to be listed here as well, or its routine is not stopped along with
  // the others when the panel is hidden.
  for (const TaskHandle* routine : {&timer_, &audience_, &cycle_, &after_, &promote_, &sticks_})
    routine->Stop();
}

// A game under way is kept in the quiz state, its clock where it stood.
void JudgeOpenState::OnDisable() {
  // Both tests are needed: CanStart_ is also false while a start is pending, and StartTime is 0
  // when there is no game to keep.
  if (!CanStart_ && D().StartTime != 0) Reanchor("离开断案:");
  Events().UnregisterEvent(JudgeData::kGameStartedEvent, this, &JudgeOpenState::UpdateGameStartInfo);
  StopRoutines();
}

void JudgeOpenState::OnDestroy() {
  Events().UnregisterEvent(JudgeData::kGameStartedEvent, this, &JudgeOpenState::UpdateGameStartInfo);
}

void JudgeOpenState::Describe(Fields& fields) {
  fields.Part("ThisJudgeBar", ThisJudgeBar);
  fields.Part("ThisJudgetAllTiles", ThisJudgetAllTiles);
  fields.Part("TimeText", TimeText);
  fields.Part("LeftCountText", LeftCountText);
  fields.Part("StartBtn", StartBtn);
  fields.Part("LeftCountPill", LeftCountPill);
  fields.Part("StartTip", StartTip);
  fields.Part("LeftStick", LeftStick);
  fields.Part("RightStick", RightStick);
  fields.Part("Audience", Audience);
  fields.Part("JudgeAnim", JudgeAnim);
  fields.Part("UpgradeAnim", UpgradeAnim);
  fields.Part("LeftNPC", LeftNPC);
  fields.Part("RightNPC", RightNPC);
  fields.Action("OnClickStartGame", this, &JudgeOpenState::OnClickStartGame);
}

}  // namespace game
