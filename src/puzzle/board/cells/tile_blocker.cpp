#include "puzzle/board/cells/tile_blocker.h"

#include "engine/animation/tweens.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "framework/sound/sound_effect_manager.h"
#include "ui_toolkit/screen/logic_screen.h"

namespace game {
namespace {

constexpr float kArrowHigh = 100;
constexpr float kArrowLow = 70;
constexpr float kArrowSeconds = 0.75f;
constexpr float kPanelSeconds = 0.5f;
constexpr float kScreenMargin = 12;
// The head bar and the combo bar stand over the top of the board.
constexpr float kTopReserve = 150;

// A panel that would rise under the head bar stands below its cell instead, the arrow turned to point up.
bool FitsAbove(const Node& panel) {
  return panel.worldBounds().max.y <= static_cast<float>(LogicScreen::height()) / 2 - kTopReserve;
}

void TurnBelow(Node& arrow, Node& panel) {
  arrow.anchoredPosition.y = -arrow.anchoredPosition.y;
  arrow.scale.y = -arrow.scale.y;
  panel.pivot.y = 1 - panel.pivot.y;
  panel.anchoredPosition.y = -panel.anchoredPosition.y;
}

// Moves the panel sideways until it lies on the screen; the arrow keeps pointing at the cell.
void KeepOnScreen(Node& panel) {
  const float half = static_cast<float>(LogicScreen::width()) / 2 - kScreenMargin;
  const Rect bounds = panel.worldBounds();
  float shift = 0;
  if (bounds.max.x > half) shift = half - bounds.max.x;
  if (bounds.min.x < -half) shift = -half - bounds.min.x;
  panel.anchoredPosition.x += shift / panel.parent()->worldScale().x;
}

}  // namespace

REGISTER_COMPONENT(TileBlocker);
REGISTER_COMPONENT(TipActor);

void TileBlocker::UnBlocking(float delay) {
  if (delay <= 0) return ShowBlocking();
  Timer(node(), delay).SetUnscaled().OnComplete([this] { ShowBlocking(); });
}

void TileBlocker::ShowBlocking() {
  if (opened_) return;
  opened_ = true;
  block->SetActive(false);
  unblock->SetActive(true);
  ring->SetActive(true);
  SoundEffectManager::instance().PlaySoundEffect("wood");
}

void TileBlocker::Describe(Fields& fields) {
  fields.Part("ring", ring);
  fields.Part("unblock", unblock);
  fields.Part("block", block);
}

void TipActor::OnStart() {
  const float side = FitsAbove(*description) ? 1.0f : -1.0f;
  if (side < 0) TurnBelow(*arrow, *description);
  Sequence bounce(*arrow);
  bounce.Append(MoveYTo(*arrow, side * kArrowHigh, kArrowSeconds))
      .Append(MoveYTo(*arrow, side * kArrowLow, kArrowSeconds));
  bounce.SetLoops(Tween::kForever);
  KeepOnScreen(*description);
  description->scale = {0, 0};
  ScaleTo(*description, 1, kPanelSeconds).SetEase(Ease::OutBack);
  LogInfo("tip pos: {} {}", description->worldPosition().x, description->worldPosition().y);
}

void TipActor::Hide() {
  arrow->SetActive(false);
  ScaleTo(*description, 0, kPanelSeconds).SetEase(Ease::InBack).OnComplete(this, [this] {
    node().Destroy();
  });
}

void TipActor::Describe(Fields& fields) {
  fields.Part("arrow", arrow);
  fields.Part("description", description);
}

}  // namespace game
