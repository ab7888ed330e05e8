/*
 * Waits out a quiet spell on a dummy tween, then fades in a bubble beside the hint button. Run
 * places the bubble and starts the wait, while OnUpdate polls for touches; `shown_` decides
 * whether a touch restarts the wait or ends the guide.
 */
#include "tutorial/guides/level/guide_play_idle.h"

#include "data/local_setting.h"
#include "engine/animation/tweens.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "engine/ui/layout_group.h"
#include "puzzle/level/in_game.h"
#include "puzzle/level/toolbar.h"
#include "tutorial/guides/guide_shape.h"
#include "ui_toolkit/tip_bubble.h"
#include "ui_toolkit/tween/tween_ext.h"

namespace game {
namespace {

// From the hint button's edge to the bubble's, where its tail points.
constexpr float kBesideHint = 24;

}  // namespace

void GuidePlayIdle::OnCreate() {
  LevelGuide::OnCreate();
  touch_.canTouch = true;
}

Routine GuidePlayIdle::Run() {
  const Ref<Toolbar> toolbar = root_->node().GetInChildren<Toolbar>(Among::All);
  while (toolbar && IsTweening(toolbar->node())) co_await NextFrame();
  if (Node* hint = toolbar ? toolbar->node().FindDescendant("btnHint") : nullptr) {
    const Rect button = hint->worldBounds();
    // A bubble that has not been shown yet has not been sized to its label.
    if (auto* layout = tip->node().Get<LayoutGroup>()) layout->Arrange();
    // With the button's left edge at 300 and a bubble 200 wide, x is 300 - 24 - 100 = 176, which
    // leaves the bubble's right edge at 276.
    PlaceAt(tip->node(), {button.min.x - kBesideHint - tip->node().size().x * 0.5f, button.center().y});
  }
  StartIdleDelay();
}

void GuidePlayIdle::StartIdleDelay() {
  // The wait is a tween on this node, so the old one must go first, or it would still fire at its
  // own time.
  KillTweens(node());
  TweenExt::DODummy(node(), kIdleSeconds).OnComplete([this] { OnIdle(); });
}

void GuidePlayIdle::OnIdle() {
  // Deaf while fading in: a touch here would restart the wait and kill the fade with it.
  touch_.canTouch = false;
  FadeTo(node(), 1, kGuideFade).OnComplete([this] {
    LocalSetting::Instance().set_idleGuideDone(true);
    shown_ = true;
    touch_.canTouch = true;
  });
}

void GuidePlayIdle::OnUpdate() {
  if (root_ && ScreenGone()) {
    node().Destroy();
    return;
  }
  if (ending_ || !touch_.Poll()) return;
  if (!shown_) {
    StartIdleDelay();
    return;
  }
  FadeAway();
}

void GuidePlayIdle::Describe(Fields& fields) { fields.Part("tip", tip); }

REGISTER_COMPONENT(GuidePlayIdle);

}  // namespace game
