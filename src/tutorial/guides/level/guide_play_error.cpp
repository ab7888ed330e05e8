#include "tutorial/guides/level/guide_play_error.h"

#include "data/local_setting.h"
#include "engine/animation/tweens.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "puzzle/board/cells/tile_actor.h"
#include "puzzle/level/in_game.h"
#include "tutorial/guides/guide_shape.h"
#include "tutorial/pointer/pointing_hand.h"
#include "ui_toolkit/tip_bubble.h"

namespace game {
namespace {

constexpr float kFade = 0.2f;
// A cell is this tall at scale 1.
constexpr float kCellHeight = 66;
constexpr float kTipGap = 8;
// The hand reaches down from above.
constexpr Vec2 kFromAbove{0, 1};

}  // namespace

void GuidePlayError::OnCreate() {
  node().alpha = 0;
  node().touchable = false;
}

// Not before the first frame: the cell is handed over after the window is made.
void GuidePlayError::OnStart() { Run(); }

Routine GuidePlayError::Run() {
  root_ = FindUnderRoot<InGame>();
  while (tile && IsTweening(tile->node())) co_await NextFrame();
  if (!tile) {
    node().Destroy();
    co_return;
  }
  LocalSetting::Instance().set_wrongTileGuideDone(true);
  Place(*tile);
  FadeTo(node(), 1, kFade);
  touch_.canTouch = true;
}

void GuidePlayError::Place(const TileActor& cell) {
  const Vec2 at = cell.node().worldPosition();
  const float scale = cell.node().worldScale().y;
  PointHand(*hand, cell.node().worldBounds().center(), kFromAbove);
  PlaceTipWithin(*tip, {at.x, at.y - (tip->node().size().y + kCellHeight * scale) * 0.5f - kTipGap});
}

bool GuidePlayError::Over() const {
  const bool screenGone = !root_ || !root_->node().activeInHierarchy();
  return screenGone || !tile || !tile->data || tile->data->State() != TileState::Wrong;
}

void GuidePlayError::OnUpdate() {
  if (!touch_.canTouch || ending_) return;
  if (touch_.Poll() || Over()) End();
}

void GuidePlayError::End() {
  ending_ = true;
  touch_.canTouch = false;
  KillTweens(node());
  FadeTo(node(), 0, kFade).OnComplete([this] { node().Destroy(); });
}

void GuidePlayError::Describe(Fields& fields) {
  fields.Part("hand", hand);
  fields.Part("tip", tip);
}

REGISTER_COMPONENT(GuidePlayError);

}  // namespace game
