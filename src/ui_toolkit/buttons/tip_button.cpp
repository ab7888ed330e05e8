/*
 * Draws a hint button from two inputs: the tips left, read afresh on each count change, and the
 * idle state in nudge_, driven by frames and the player's moves. Show is the one place where that
 * state reaches the screen.
 */
#include "ui_toolkit/buttons/tip_button.h"

#include <string>

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {

void TipButton::OnCreate() {
  Moves().Add(this, &TipButton::OnGameAction);
  CountChanges().Add(this, &TipButton::RefreshTipCount);
  RefreshTipCount();
  // The state begins as Invalid, so this counts as a change and draws the first look.
  SetState(HintState::Normal);
}

void TipButton::OnDestroy() {
  Moves().RemoveAll(this);
  CountChanges().RemoveAll(this);
}

void TipButton::OnUpdate() {
  // Idle has already entered Acting; SetState would see no change and draw nothing.
  if (nudge_.Idle(Time::Instance().delta())) Show(HintState::Acting);
}

void TipButton::OnGameAction() {
  if (nudge_.Moved()) Show(HintState::Normal);
}

void TipButton::SetState(HintState next) {
  if (nudge_.Enter(next)) Show(next);
}

void TipButton::Show(HintState state) {
  if (!ani) return;
  const bool nudging = state == HintState::Acting;
  if (imgBulb) {
    imgBulb->node().SetActive(!nudging);
    ani->node().SetActive(nudging);
  }
  // With a bulb the resting figure is hidden, so "normal" is not played.
  if (nudging || !imgBulb) ani->Play(nudging ? "prompt" : "normal");
  if (Node* caption = ani->node().FindDescendant("txt1")) caption->SetActive(false);
}

void TipButton::RefreshTipCount() {
  const int left = TipsLeft();
  imgVideo->node().SetActive(left <= 0);
  // The count sits on a badge, which goes with it, unless the video sits there too.
  Node& label = labelTipCount->node();
  Node* badge = label.parent();
  // Hiding a badge that also holds the video would hide the video at 0 tips.
  Node& shown = badge && badge != &node() && imgVideo->node().parent() != badge ? *badge : label;
  shown.SetActive(left > 0);
  if (left > 0) labelTipCount->SetText(std::to_string(left));
}

void TipButton::Describe(Fields& fields) {
  fields.Part("labelTipCount", labelTipCount);
  fields.Part("imgVideo", imgVideo);
  fields.Part("ani", ani);
  fields.OptionalPart("imgBulb", imgBulb);
}

}  // namespace game
