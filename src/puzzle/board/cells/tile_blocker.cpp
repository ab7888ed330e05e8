#include "puzzle/board/cells/tile_blocker.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/animation/tweens.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "framework/sound/sound_effect_manager.h"
#include "puzzle/board/cells/tile_actor.h"
#include "puzzle/board/tiles_manager.h"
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
// The panel slides in such steps; a cell that it only grazes is still seen.
constexpr float kSlideStep = 10;
constexpr Vec2 kGraze{6, 6};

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

// The cells that can be played on the board under `tip`, each a little smaller than drawn.
std::vector<Rect> OpenCells(const Node& tip) {
  std::vector<Rect> open;
  const TilesManager* board = tip.GetInParents<TilesManager>();
  if (!board) return open;
  for (const auto& column : board->tiles) {
    for (const Ref<TileActor>& cell : column) {
      const bool drawn = cell && cell->data && cell->data->State() != TileState::None &&
                         cell->data->State() != TileState::Invalid && cell->node().activeInHierarchy();
      if (drawn && !cell->data->Block()) open.push_back(cell->node().worldBounds().Grown(-kGraze));
    }
  }
  return open;
}

// Slides the panel along its row, on the screen, to the nearest place where it hides the fewest cells that
// can be played: it explains the blocked ones, so it may lie over those, but not over the cell to fill next.
void SlideClearOf(Node& panel, const std::vector<Rect>& open) {
  const float half = static_cast<float>(LogicScreen::width()) / 2 - kScreenMargin;
  const float scale = panel.parent()->worldScale().x;
  const float laid = panel.anchoredPosition.x;
  const auto hidden = [&](float x) {
    panel.anchoredPosition.x = x;
    const Rect box = panel.worldBounds();
    if (box.min.x < -half || box.max.x > half) return std::numeric_limits<std::ptrdiff_t>::max();
    return std::ranges::count_if(open, [&](const Rect& cell) { return !cell.Intersection(box).empty(); });
  };
  float best = laid;
  auto fewest = hidden(laid);
  for (float step = kSlideStep; fewest > 0 && step <= 2 * half; step += kSlideStep) {
    for (const float x : {laid - step / scale, laid + step / scale}) {
      if (const auto count = hidden(x); count < fewest) std::tie(best, fewest) = std::pair(x, count);
    }
  }
  panel.anchoredPosition.x = best;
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
  SlideClearOf(*description, OpenCells(node()));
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
