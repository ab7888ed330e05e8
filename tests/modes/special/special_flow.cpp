/*
 * Solves one idiom through real taps: each cell not yet right is chosen first, then a candidate
 * showing its word is tapped. The short waits let the game take one tap before the next.
 */
#include "modes/special/special_flow.h"

#include <gtest/gtest.h>

#include "puzzle/board/cells/tile_actor.h"
#include "puzzle/board/widgets/answer_tile.h"

namespace game::test {

void SpecialFlow::SolveIdiom(const TileActorGroup& idiom) {
  for (const Ref<TileActor>& cell : idiom.GetTiles()) {
    if (cell->IsOk()) continue;
    ASSERT_FALSE(cell->data->Block()) << "the idiom can be solved now";
    driver.TapAt(cell->node().worldPosition());
    driver.Wait(0.1);
    const std::string word = cell->data->Word();
    AnswerTile* candidate = nullptr;
    for (const Ref<AnswerTile>& answer : board().answers) {
      // Used-up candidates are passed over; of several alike, the last serves.
      if (answer && answer->Isvalid() && answer->Word() == word) candidate = answer.get();
    }
    ASSERT_NE(candidate, nullptr) << "a candidate shows " << word;
    driver.TapAt(candidate->node().worldPosition());
    driver.Wait(0.1);
  }
}

}  // namespace game::test
