#include "tutorial/guides/level/guide_play_error.h"

#include <vector>

#include "data/local_setting.h"
#include "engine/animation/tweens.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "puzzle/board/cells/tile_actor.h"
#include "puzzle/board/groups/tile_group_manager.h"
#include "puzzle/board/tiles_manager.h"
#include "puzzle/level/game_controller.h"
#include "puzzle/level/in_game.h"
#include "tutorial/guides/guide_shape.h"
#include "tutorial/pointer/pointing_hand.h"
#include "ui_toolkit/tip_bubble.h"

namespace game {
namespace {

// A cell is this tall at scale 1.
constexpr float kCellHeight = 66;
constexpr float kTipGap = 8;
// How far inside the cell's edge the fingertip stays.
constexpr float kTipInset = 12;
// The hand comes in across the cell's idioms, so that it hides none of their characters: from above over a
// row, from the middle's side over a column, and between the two where they cross.
Vec2 Across(const TileActor& cell, const TileGroupManager* groups) {
  bool row = false;
  bool column = false;
  for (const TileActorGroup* idiom :
       groups ? groups->GroupsContaining(&cell) : std::vector<TileActorGroup*>{}) {
    const auto& tiles = idiom->GetTiles();
    if (tiles.size() < 2 || !tiles[0] || !tiles[1]) continue;
    (tiles[0]->indexX == tiles[1]->indexX ? column : row) = true;
  }
  const float side = cell.node().worldPosition().x > 0 ? -1.f : 1.f;
  if (column && row) return {side, 1};
  if (column) return {side, 0};
  return {0, 1};
}

// The tip goes below the cell, or below the whole idiom when the cell is in a column: under the cell itself
// it would hide the rest of the idiom that it speaks of.
const TileActor& LowestInColumn(const TileActor& cell, const TileGroupManager* groups) {
  const TileActor* lowest = &cell;
  for (const TileActorGroup* idiom :
       groups ? groups->GroupsContaining(&cell) : std::vector<TileActorGroup*>{}) {
    const auto& tiles = idiom->GetTiles();
    if (tiles.size() < 2 || !tiles[0] || !tiles[1] || tiles[0]->indexX != tiles[1]->indexX) continue;
    for (const Ref<TileActor>& tile : tiles)
      if (tile && tile->node().worldPosition().y < lowest->node().worldPosition().y) lowest = tile.get();
  }
  return *lowest;
}

}  // namespace

// Not before the first frame: the cell is handed over after the window is made.
Routine GuidePlayError::Run() {
  while (tile && IsTweening(tile->node())) co_await NextFrame();
  if (!tile) {
    node().Destroy();
    co_return;
  }
  LocalSetting::Instance().set_wrongTileGuideDone(true);
  Place(*tile);
  FadeTo(node(), 1, kGuideFade);
  touch_.canTouch = true;
}

void GuidePlayError::Place(const TileActor& cell) {
  const float scale = cell.node().worldScale().y;
  const TilesManager* board =
      root_ && root_->gameController ? root_->gameController->tilesManager.get() : nullptr;
  const Vec2 at{cell.node().worldPosition().x,
                LowestInColumn(cell, board ? &board->groupManager : nullptr).node().worldPosition().y};
  // The fingertip on the cell's edge that the arm comes from, so that the palm stays off the idiom.
  const Vec2 from = Across(cell, board ? &board->groupManager : nullptr);
  const Rect bounds = cell.node().worldBounds();
  const Vec2 edge = bounds.size() * 0.5f - Vec2{kTipInset, kTipInset};
  PointHand(*hand, bounds.center() + Vec2{from.x * edge.x, from.y * edge.y}, from);
  PlaceTipWithin(*tip, {at.x, at.y - (tip->node().size().y + kCellHeight * scale) * 0.5f - kTipGap});
}

bool GuidePlayError::Over() const {
  return ScreenGone() || !tile || !tile->data || tile->data->State() != TileState::Wrong;
}

void GuidePlayError::OnUpdate() {
  if (!touch_.canTouch || ending_) return;
  if (touch_.Poll() || Over()) FadeAway();
}

void GuidePlayError::Describe(Fields& fields) {
  fields.Part("hand", hand);
  fields.Part("tip", tip);
}

REGISTER_COMPONENT(GuidePlayError);

}  // namespace game
