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
  if (ScreenGone()) {
    node().Destroy();
    co_return;
  }
  block_ = HostBlock(root_->node());
  const Ref<Node> homeBtn(root_->node().FindDescendant("homeBtn"));
  const Ref<Node> words(root_->node().FindDescendant("wordGroup"));
  Button* home = homeBtn ? homeBtn->Get<Button>() : nullptr;
  if (!home) {
    node().Destroy();
    co_return;
  }
  co_await Until([homeBtn] {
    const Button* button = homeBtn ? homeBtn->Get<Button>() : nullptr;
    return !button || (button->enabled() && Settled(*homeBtn));
  });
  block_.Allow(*homeBtn);
  if (words) block_.Allow(*words);
  PointHand(*hand, homeBtn->worldBounds().center(), kHandFromHome);
  hand->SetActive(true);
  home->onClick.Add(this, [this] {
    block_.Release();
    TrackGuideStep(2);
    node().Destroy();
  });
}

bool GuideFinishToHome::ScreenGone() const {
  return !root_ || root_->node().doomed() || !root_->node().activeInHierarchy() || !root_->enabled();
}

// A screen that goes some other way must not leave the guide pointing at nothing.
void GuideFinishToHome::OnUpdate() {
  if (root_ && ScreenGone()) node().Destroy();
}

void GuideFinishToHome::Describe(Fields& fields) { fields.Part("hand", hand); }

}  // namespace game
