/*
 * Finds toolbar buttons from the screen node above the board, and falls back to the board's own
 * position when the screen or the button is missing.
 */
#include "modes/special/special_targets.h"

#include "puzzle/board/cells/tile_actor.h"
#include "puzzle/board/tiles_manager.h"

namespace game {

Node* SpecialButton(TilesManager& board, std::string_view path) {
  Node* screen = board.node().parent();
  return screen ? screen->Find(path) : nullptr;
}

Vec2 SpecialTarget(TilesManager& board, std::string_view path) {
  const Node* button = SpecialButton(board, path);
  return button ? button->worldPosition() : board.node().worldPosition();
}

}  // namespace game
