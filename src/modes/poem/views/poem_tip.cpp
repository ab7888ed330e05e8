#include "modes/poem/views/poem_tip.h"

#include <string>

#include "data/player_data.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "framework/events/game_global.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {
REGISTER_COMPONENT(PoemTip);

void PoemTip::OnEnable() {
  if (subscribed_) return;
  subscribed_ = true;
  Events().OnPoemGameAction.Add(this, &PoemTip::OnGameAction);
  Events().OnPoemCountChange.Add(this, &PoemTip::RefreshTipCount);
  RefreshTipCount();
  SetState(HintState::Normal);
}

void PoemTip::OnDestroy() {
  Events().OnPoemGameAction.RemoveAll(this);
  Events().OnPoemCountChange.RemoveAll(this);
}

void PoemTip::RefreshTipCount() {
  const int tips = PlayerData::Instance().tipCnt;
  imgVideo->node().SetActive(tips <= 0);
  labelTipCount->node().SetActive(tips > 0);
  if (tips > 0) labelTipCount->SetText(std::to_string(tips));
}

void PoemTip::SetState(HintState newState) {
  if (nudge_.Enter(newState)) Show(newState);
}

void PoemTip::Show(HintState state) {
  imgBulb->node().SetActive(state != HintState::Acting);
  ani->node().SetActive(state == HintState::Acting);
  if (state == HintState::Acting) ani->Play("prompt");
  if (Node* words = ani->node().FindDescendant("txt1")) words->SetActive(false);
}

void PoemTip::OnUpdate() {
  if (nudge_.Idle(Time::Instance().delta())) Show(HintState::Acting);
}

void PoemTip::OnGameAction() {
  if (nudge_.Moved()) Show(HintState::Normal);
}

void PoemTip::Describe(Fields& fields) {
  fields.Part("labelTipCount", labelTipCount);
  fields.Part("imgVideo", imgVideo);
  fields.Part("ani", ani);
  fields.Part("imgBulb", imgBulb);
}

}  // namespace game
