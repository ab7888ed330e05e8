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
  Sequence bounce(*arrow);
  bounce.Append(MoveYTo(*arrow, kArrowHigh, kArrowSeconds)).Append(MoveYTo(*arrow, kArrowLow, kArrowSeconds));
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
