/*
 * Fills the open idiom board by taps. Each turn of SolveSome finds the board, waits while it
 * performs, picks a cell that lacks its character and taps it, then taps a candidate with that
 * character or, failing that, the cell that wrongly holds it. The scan restarts from the first
 * column on each turn, so cells that were blocked or emptied are met again later.
 */
#include "playtest/solve.h"

#include "engine/input/input.h"
#include "framework/json/json_codecs.h"
#include "puzzle/board/cells/tile_actor.h"
#include "puzzle/board/tiles_manager.h"
#include "puzzle/board/widgets/answer_tile.h"

namespace playtest {
namespace {

using namespace game;

constexpr double kCoveredPatience = 3;

TilesManager& OpenBoard() {
  for (TilesManager* board : engine::Scene::Instance().root().GetAllInChildren<TilesManager>()) {
    // A board without a game is passed over.
    if (board->game()) return *board;
  }
  throw Failure("no board is open");
}

// A cell that still wants its character and can take it now.
TileActor* NextCell(const TilesManager& board) {
  for (const auto& column : board.tiles) {
    for (const Ref<TileActor>& cell : column) {
      if (!cell || !cell->data || cell->data->Block()) continue;
      const TileState state = cell->data->State();
      // Fill and Wrong count as open because such a cell may hold another character; the next test
      // leaves it alone if the placed one is already right.
      const bool open = state == TileState::Empty || state == TileState::Fill || state == TileState::Wrong;
      if (open && cell->PlacedWord() != cell->data->Word()) return cell.get();
    }
  }
  return nullptr;
}

AnswerTile* CandidateFor(const TilesManager& board, const std::string& word) {
  for (const Ref<AnswerTile>& candidate : board.answers) {
    if (candidate && candidate->Isvalid() && candidate->Word() == word) return candidate.get();
  }
  return nullptr;
}

// A cell that holds the character elsewhere, wrongly.
TileActor* HolderOf(const TilesManager& board, const std::string& word) {
  for (const auto& column : board.tiles) {
    for (const Ref<TileActor>& cell : column) {
      // Cells whose own word this is are spared, so a right cell is not emptied to fill another.
      if (cell && cell->IsFilledByPlayer() && cell->PlacedWord() == word && cell->data->Word() != word)
        return cell.get();
    }
  }
  return nullptr;
}

// A player looks before tapping: a window that came up over the board (a cash bag opened by the idiom just
// solved) is not tapped through.
void TapNode(Driver& driver, const engine::Node& node) {
  const auto reaches = [&node] {
    const engine::Node* reached = engine::Input::TapTarget(node.worldPosition());
    // The tap may land on the node itself or on something inside it.
    return reached && reached->IsWithin(node);
  };
  if (!driver.WaitFor(reaches, kCoveredPatience)) {
    // Asked again for the message, since the wait reports just success or failure; nothing may be
    // under the point, hence the fallback word.
    const engine::Node* reached = engine::Input::TapTarget(node.worldPosition());
    throw Failure("the board is covered by " + (reached ? reached->name : std::string("something")));
  }
  driver.TapAt(node.worldPosition());
}

}  // namespace

void Solve(Driver& driver) {
  // SolveSome counts down through a reference, so it needs a variable and not the constant.
  int cells = kAllCells;
  SolveSome(driver, cells);
}

void SolveSome(Driver& driver, int& cells) {
  // The cell limit also bounds the turns, so a board that keeps rejecting characters ends in a
  // failure, not an endless loop.
  for (int taps = 0; taps < kAllCells; ++taps) {
    TilesManager& board = OpenBoard();
    while (board.isPerforming) driver.Wait(0.1);
    // At a count of zero the search is skipped and the call ends as on a full board, with the same
    // wait.
    TileActor* cell = cells > 0 ? NextCell(board) : nullptr;
    if (!cell) {
      driver.Wait(2);  // the end check
      return;
    }
    // Read before the first tap, since taps change the cell's state.
    const std::string word = cell->data->Word();
    TapNode(driver, cell->node());
    if (AnswerTile* candidate = CandidateFor(board, word)) {
      TapNode(driver, candidate->node());
    } else if (TileActor* holder = HolderOf(board, word)) {
      TapNode(driver, holder->node());
    } else {
      throw Failure("no candidate shows " + word);
    }
    --cells;
  }
  throw Failure("the board did not fill up");
}

}  // namespace playtest
