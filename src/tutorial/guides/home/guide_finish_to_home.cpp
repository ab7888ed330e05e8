/*
 * Leads the player to the home button of the level-complete screen. Run finds the screen, blocks
 * it, waits for the button to settle, and then frees the button and the idioms and places the
 * hand. From the moment watching_ is set, OnUpdate ends the guide if the screen or the button
 * goes.
 */
#include "tutorial/guides/home/guide_finish_to_home.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "rewards/finish/finish_layer.h"
#include "tutorial/guides/guide_shape.h"
#include "tutorial/pointer/pointing_hand.h"

namespace game {

REGISTER_COMPONENT(GuideFinishToHome);

void GuideFinishToHome::OnCreate() {
  node().touchable = false;
  hand->SetActive(false);
}

Routine GuideFinishToHome::Run() {
  root_ = FindUnderRoot<FinishLayer>();
  if (HostGone(root_)) {
    node().Destroy();
    co_return;
  }
  // Blocked before the wait, so nothing on the screen can be tapped while the button is still
  // moving.
  block_ = HostBlock(root_->node());
  homeBtn_ = Ref(root_->node().FindDescendant("homeBtn"));
  const Ref<Node> words(root_->node().FindDescendant("wordGroup"));
  if (!HomeButton()) {
    node().Destroy();
    co_return;
  }
  watching_ = true;
  // Also ends when the button is lost; otherwise the routine would wait for it forever.
  co_await Until([this] {
    const Button* button = HomeButton();
    return !button || (button->enabled() && Settled(*homeBtn_));
  });
  // Looked up again, because the wait may have ended through the loss of the button or the screen.
  Button* home = HomeButton();
  if (!home || HostGone(root_)) {
    node().Destroy();
    co_return;
  }
  block_.Allow(*homeBtn_);
  if (words) block_.Allow(*words);
  PointHand(*hand, homeBtn_->worldBounds().center(), kHandFromHome);
  hand->SetActive(true);
  home->onClick.Add(this, [this] {
    block_.Release();
    TrackGuideStep(2);
    node().Destroy();
  });
}

Button* GuideFinishToHome::HomeButton() const { return homeBtn_ ? homeBtn_->Get<Button>() : nullptr; }

// A screen or a button that goes some other way must not leave the guide blocking the run.
void GuideFinishToHome::OnUpdate() {
  // Without watching_, a root_ not yet set would count as gone and end the guide before Run had
  // found its screen.
  if (watching_ && !node().doomed() && (HostGone(root_) || !HomeButton())) node().Destroy();
}

void GuideFinishToHome::Describe(Fields& fields) { fields.Part("hand", hand); }

}  // namespace game
