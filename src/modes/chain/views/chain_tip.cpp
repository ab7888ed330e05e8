#include "modes/chain/views/chain_tip.h"

#include <string>

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "framework/events/game_global.h"
#include "modes/chain/state/idiom_chain_data.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {

REGISTER_COMPONENT(IdiomChainTip);

void IdiomChainTip::OnCreate() {
  Events().OnGameAction.Add(this, &IdiomChainTip::OnGameAction);
  Events().OnIdiomChainTipCountChange.Add(this, &IdiomChainTip::RefreshTipCount);
  RefreshTipCount();
  SetState(HintState::Normal);
}

void IdiomChainTip::OnDestroy() {
  Events().OnGameAction.RemoveAll(this);
  Events().OnIdiomChainTipCountChange.RemoveAll(this);
}

void IdiomChainTip::OnUpdate() {
  if (nudge_.Idle(Time::Instance().delta())) Show(HintState::Acting);
}

void IdiomChainTip::OnGameAction() {
  if (nudge_.Moved()) Show(HintState::Normal);
}

void IdiomChainTip::SetState(HintState next) {
  if (nudge_.Enter(next)) Show(next);
}

void IdiomChainTip::Show(HintState state) {
  if (!ani) return;
  ani->Play(state == HintState::Acting ? "prompt" : "normal");
  if (Node* caption = ani->node().FindDescendant("txt1")) caption->SetActive(false);
}

void IdiomChainTip::RefreshTipCount() {
  const int left = IdiomChainData::Instance().leftTip();
  imgVideo->node().SetActive(left <= 0);
  // The count sits on a badge, which goes with it.
  Node& shown = labelTipCount->node().parent() && labelTipCount->node().parent() != &node()
                    ? *labelTipCount->node().parent()
                    : labelTipCount->node();
  shown.SetActive(left > 0);
  if (left > 0) labelTipCount->SetText(std::to_string(left));
}

void IdiomChainTip::Describe(Fields& fields) {
  fields.Part("labelTipCount", labelTipCount);
  fields.Part("imgVideo", imgVideo);
  fields.Part("ani", ani);
}

}  // namespace game
