#pragma once

#include <string>
#include <utility>
#include <vector>

#include "config/tables/conf_first.h"
#include "data/data_test.h"
#include "framework/events/event_bus.h"
#include "puzzle/board/cells/tile_actor.h"
#include "puzzle/board/tiles_manager.h"
#include "puzzle/board/widgets/answer_tile.h"
#include "support/window_test.h"

namespace test {

// An idiom on a hand-made board: where its first character stands, and which way it reads.
struct Placed {
  std::string idiom;
  int x;
  int y;
  bool down = false;  // Reads top to bottom; otherwise left to right.
};
using Cell = std::pair<int, int>;

// The record of those idioms, crossing where they share a cell, with these blanks and blocked cells.
game::ConfFirst MakeLevel(const std::vector<Placed>& idioms, const std::vector<Cell>& blanks,
                          const std::vector<Cell>& blocked = {});

// 万马奔腾 across row 6, 腾云驾雾 down from its last character, and 雾里看花 across from the foot of that.
// Blanks: 马 (2, 6), 腾 (4, 6), 驾 (4, 4), 看 (6, 3) and 花 (7, 3); 看 starts blocked.
game::ConfFirst ThreeIdioms();

// A screen with its own level bus, the board on it, and a record of the level events it fires.
class BoardTest : public DataTestOn<WindowTest> {
 protected:
  BoardTest();

  void Load(const game::ConfFirst& level, const std::string& save = "");
  // Shows the screen again with a new board, as a relaunch would.
  void Rebuild();

  game::TilesManager& board() const { return *board_; }
  game::EventBus& bus() const { return *bus_; }
  game::TileActor& cell(int x, int y) const { return *board().TileAt(x, y); }
  game::TileState state(int x, int y) const { return cell(x, y).data->state; }
  Cell selected() const;

  // Taps as a player does, and lets the board play a moment.
  void TapCell(int x, int y);
  // The first candidate in the row that shows the character and is still there.
  game::AnswerTile& candidate(const std::string& word) const;
  void TapCandidate(const std::string& word);
  // Each cell, then its character.
  void Fill(const std::vector<std::pair<Cell, std::string>>& cells);
  // The idiom through the cell that reads down, or across.
  game::TileActorGroup& idiomAt(int x, int y, bool down) const;
  // The characters still in the row, in its order.
  std::vector<std::string> row() const;

  // The level events heard since the last call, in order.
  std::vector<std::string> TakeEvents();

 private:
  void Record(const std::string& name);

  engine::Ref<game::EventBus> bus_;
  engine::Ref<game::TilesManager> board_;
  std::vector<std::string> events_;
};

}  // namespace test
