/*
 * Drives the quiz window's side panels: the notice, the time-over, the wrong answer and the
 * progress bar. They read and change the shared JudgeData and hold no score of their own. The
 * time-over and wrong-answer panels keep a reference to whoever showed them and hand control back
 * through it, so their update must come before their buttons are used. The wrong-answer panel also
 * carries the seconds left from the play panel across the video and back.
 */
#include "modes/judge/window/judge_panels.h"

#include "engine/animation/tweens.h"
#include "engine/core/scoped_flag.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "framework/sound/sound_effect_manager.h"
#include "modes/judge/play/judge_open_state.h"
#include "modes/judge/play/judge_play_rules.h"
#include "modes/judge/state/judge_data.h"
#include "modes/judge/window/judge_layer.h"
#include "modes/judge/window/judge_window_rules.h"
#include "platform_bridge/ads/video_manager.h"
#include "platform_bridge/ads/video_type.h"
#include "rewards/collection/word_detail.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {
namespace {

constexpr float kBarSeconds = 0.3f;

JudgeData& D() { return JudgeData::Ins(); }

}  // namespace

REGISTER_COMPONENT(JudgeCloseState);
REGISTER_COMPONENT(JudgeTimeOver);
REGISTER_COMPONENT(JudgeErrorState);
REGISTER_COMPONENT(JudgeBar);

void JudgeCloseState::UpdateInfo(std::string text) { TipText_->SetText(std::move(text)); }

void JudgeCloseState::Describe(Fields& fields) { fields.Part("TipText", TipText_); }

void JudgeTimeOver::UpdateInfo(JudgeLayer& window) {
  Fahter = Ref(window);
  // One of the two faces is lit: with 0 chances left it is OK, with 2 left it is Again.
  OK->SetActive(D().RemainChances == 0);
  Again->SetActive(D().RemainChances > 0);
  AnswerText->SetText(judge::TimeOverAnswerText(D().CorrectCnt));
  CountText->SetText(judge::TimeOverCountText(D().RemainChances));
  SoundEffectManager::instance().PlaySoundEffect("getmanFailure", 1);
}

void JudgeTimeOver::OnClickClose() {
  // The game is finished before the window is asked, because the window picks its panel from the
  // quiz state and must see the new one.
  D().finishGame(false, 0);
  if (Fahter) Fahter->UpdateInfo();
}

void JudgeTimeOver::Describe(Fields& fields) {
  fields.Part("AnswerText", AnswerText);
  fields.Part("CountText", CountText);
  fields.Part("OK", OK);
  fields.Part("Again", Again);
  fields.Action("OnClickClose", this, &JudgeTimeOver::OnClickClose);
}

void JudgeErrorState::UpdaetInfo(JudgeOpenState& panel, const ConfJudge& question, int64_t secondsLeft) {
  // The mark is saved as soon as the panel opens. While it stands, ChooseState passes over the
  // running game and its clock.
  D().IsAnswerWrong = true;
  D().saveJudgeState();
  node().SetActive(true);
  // Here the panel's own buttons close it.
  if (Node* close = ThisWordDetail->node().FindDescendant("closeBtn")) close->SetActive(false);
  // Not awaited: the seconds and the play panel are stored in this same call, without waiting for
  // the word detail to finish.
  ThisWordDetail->OnShowAsync(question.idiom);
  leftTime_ = secondsLeft;
  Fahter = Ref(panel);
}

void JudgeErrorState::OnClickClose() {
  if (Fahter) Fahter->GiveUP();
  node().SetActive(false);
}

// The continue does not count against the day's videos.
Task<> JudgeErrorState::OnClickContinue() {
  // A second click during the video does nothing. The flag falls again on each way out, so a video
  // that was not earned leaves the panel open for another try.
  if (watching_) co_return;
  const ScopedFlag watching(watching_);
  if (!co_await VideoManager::playRewardVideo(VideoType::JudgeContinue, false)) co_return;
  // The wrong mark goes first, then the play panel resumes with the seconds stored when this panel
  // opened.
  D().IsAnswerWrong = false;
  if (Fahter) Fahter->ContinueAnswer(leftTime_);
  node().SetActive(false);
}

void JudgeErrorState::Describe(Fields& fields) {
  fields.Part("ThisWordDetail", ThisWordDetail);
  fields.Action("OnClickClose", this, &JudgeErrorState::OnClickClose);
  fields.Action("OnClickContinue", this, &JudgeErrorState::OnClickContinue);
}

void JudgeBar::UpdateInfo(bool isShowAnim) {
  // The cast keeps the fraction: 7 right answers of 21 fill a third of the bar, where whole-number
  // division would give 0.
  const float value = static_cast<float>(D().CorrectCnt) / judge::kQuestions;
  // A tween still running from the last answer would go on overwriting the new value.
  KillTweens(*ThisSlider);
  if (isShowAnim) {
    TweenTo(*ThisSlider, ThisSlider->fillAmount, value, kBarSeconds);
  } else {
    ThisSlider->fillAmount = value;
  }
  ProText->SetText(judge::ProgressText(D().CorrectCnt));
}

void JudgeBar::Describe(Fields& fields) {
  fields.Part("ThisSlider", ThisSlider);
  fields.Part("ProText", ProText);
}

}  // namespace game
