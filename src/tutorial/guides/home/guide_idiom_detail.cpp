/*
 * Shows a tip beside the idiom list of the level-complete screen and fades it out once a
 * WordDetail appears. Run places the tip when the list has settled and then sets watching_;
 * OnUpdate looks for the detail window from then on.
 */
#include "tutorial/guides/home/guide_idiom_detail.h"

#include "engine/animation/tweens.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "rewards/collection/word_detail.h"
#include "rewards/finish/finish_layer.h"
#include "tutorial/guides/guide_shape.h"
#include "ui_toolkit/tip_bubble.h"

namespace game {
REGISTER_COMPONENT(GuideIdiomDetail);

void GuideIdiomDetail::OnCreate() {
  node().touchable = false;
  // Kept invisible until the tip has been placed.
  cg->alpha = 0;
}

Routine GuideIdiomDetail::Run() {
  root_ = FindUnderRoot<FinishLayer>();
  if (HostGone(root_)) {
    node().Destroy();
    co_return;
  }
  node().SetParent(root_->node(), Keep::World);
  const Ref<Node> words(root_->node().FindDescendant("wordGroup"));
  if (!words) {
    node().Destroy();
    co_return;
  }
  co_await Until([words] { return !words || Settled(*words); });
  // Its height follows the number of idioms.
  const Rect list = words->worldBounds();
  // A list centred at x 0 with its lower edge at y 100 puts the tip at (-95, 10), before the limit
  // at the screen's sides.
  PlaceTipWithin(*tip, Vec2{list.center().x, list.min.y} + kTipFromList);
  FadeTo(*cg, 1, kGuideFade);
  watching_ = true;
}

void GuideIdiomDetail::OnUpdate() {
  // root_ is tested first because HostGone is also true for a root not yet found.
  if (root_ && HostGone(root_)) {
    node().Destroy();
    return;
  }
  if (!watching_ || fading_ || !FindUnderRoot<WordDetail>()) return;
  // Set so the fade starts once; starting it every frame would kill the running fade each time,
  // and it would never finish.
  fading_ = true;
  FadeOutThenDestroy(*cg, node());
}

void GuideIdiomDetail::Describe(Fields& fields) {
  fields.Part("cg", cg);
  fields.Part("tip", tip);
}

}  // namespace game
