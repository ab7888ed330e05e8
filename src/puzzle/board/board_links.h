#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/common.h"
#include "puzzle/board/cells/tile_data.h"

namespace game {

struct ConfFirst;
class GameLogic;
class TileActor;
class TileGroupManager;

// What the board needs of the features beside it: the cash bags, the special levels, the dress-up and the
// daily challenge. The app fills these in; one left empty is skipped, as if that feature were closed.
struct BoardLinks {
  static BoardLinks& Instance() { return Singleton<BoardLinks>(); }

  // The cash bags are open to the player.
  std::function<bool()> redBagsOpen;
  // The player's cash account has been fetched.
  std::function<bool()> cashAccountKnown;
  // Stores the level's cash bag as pending and shows its window.
  std::function<void()> takeLevelRedBag;
  // The cash balance icon that a cash bag flies to; none when it is not shown.
  std::function<Node*()> redbagIcon;

  // A boss level's end show is running; the board waits for it before the level ends.
  std::function<bool()> bossEndShowing;

  // The daily challenge's rules for a board.
  std::function<std::unique_ptr<GameLogic>(const ConfFirst& level, TileGroupManager& groups,
                                           TileDataGrid& datas, BoardGrid<Ref<TileActor>>& tiles)>
      challengeRules;

  // The dress-up raises this when a worn item changes: the dress type ("Level") and the item.
  Signal<const std::string&, int> onDressChange;
};

}  // namespace game
