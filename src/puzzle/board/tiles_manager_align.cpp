/*
 * Places the cells and the candidate row from the position and size that the layout manager works
 * out for each. The cells are reused from level to level, so AlignTiles also stops their tweens
 * and forgets their decorations. Candidates are made anew at each set-up, so AlignAnswers also
 * hands them the event bus and starts their entrance.
 */
#include "engine/animation/tween.h"
#include "framework/events/event_bus.h"
#include "puzzle/board/cells/tile_actor.h"
#include "puzzle/board/layout_manager.h"
#include "puzzle/board/tiles_manager.h"
#include "puzzle/board/widgets/answer_tile.h"

// Where the cells and the candidates of a level stand.
namespace game {
namespace {

constexpr float kAnswerLineDelay = 0.1f;

}  // namespace

void TilesManager::AlignTiles() {
  const TileLayoutInfo layout = layoutManager->GetTileLayout(tileDatas, width, height);
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) {
      TileActor& tile = *tiles[x][y];
      KillTweens(tile.node());
      if (tile.node().parent() != layoutManager->up.get()) tile.node().SetParent(*layoutManager->up);
      // The half leads to the cell's centre: with x = -450 and size 100, column 0 stands at -400.
      tile.node().SetLocalPosition({layout.x + layout.size * (static_cast<float>(x) + 0.5f),
                                    layout.y + layout.size * (static_cast<float>(y) + 0.5f)});
      tile.SetOriginScale(layout.size / layoutManager->defalutSize);
      tile.isRight = false;
      tile.ForgetDecorations();
    }
  }
}

void TilesManager::AlignAnswers() {
  const TileLayoutInfo layout = layoutManager->GetAnswerLayout(static_cast<int>(answers.size()));
  for (size_t i = 0; i < answers.size(); ++i) {
    ::game::AnswerTile& candidate = *answers[i];
    const int column = static_cast<int>(i) % layout.lineCapacity;
    const int line = static_cast<int>(i) / layout.lineCapacity;
    candidate.node().SetLocalPosition({layout.x + layout.size * (static_cast<float>(column) + 0.5f),
                                       layout.y - layout.size * (static_cast<float>(line) + 0.5f)});
    candidate.originScale = layout.size / layoutManager->defalutSize;
    candidate.eventBus = eventBus;
    candidate.node().SetActive(true);
    // Must follow the placing, since ActionShow takes the height it finds as the one to rise to.
    candidate.ActionShow(static_cast<float>(line) * kAnswerLineDelay);
  }
}

}  // namespace game
