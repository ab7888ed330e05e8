#include "tutorial/guides/home/guide_idiom_detail.h"

#include "engine/animation/tweens.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "rewards/collection/word_detail.h"
#include "rewards/finish/finish_layer.h"
#include "tutorial/guides/guide_shape.h"
#include "ui_toolkit/tip_bubble.h"

namespace game {
namespace {

constexpr float kFade = 0.2f;

}  // namespace

REGISTER_COMPONENT(GuideIdiomDetail);

void GuideIdiomDetail::OnCreate() {
  node().touchable = false;
  cg->alpha = 0;
}

Routine GuideIdiomDetail::Run() {
  root_ = FindUnderRoot<FinishLayer>();
  if (ScreenGone()) {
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
  PlaceTipWithin(*tip, Vec2{list.center().x, list.min.y} + kTipFromList);
  FadeTo(*cg, 1, kFade);
  watching_ = true;
}

bool GuideIdiomDetail::ScreenGone() const {
  return !root_ || !root_->node().activeInHierarchy() || !root_->enabled();
}

void GuideIdiomDetail::OnUpdate() {
  if (root_ && ScreenGone()) {
    node().Destroy();
    return;
  }
  if (!watching_ || fading_ || !FindUnderRoot<WordDetail>()) return;
  fading_ = true;
  KillTweens(*cg);
  FadeTo(*cg, 0, kFade).OnComplete([this] { node().Destroy(); });
}

void GuideIdiomDetail::Describe(Fields& fields) {
  fields.Part("cg", cg);
  fields.Part("tip", tip);
}

}  // namespace game
