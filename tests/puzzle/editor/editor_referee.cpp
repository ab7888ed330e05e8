/*
 * Works out independently which idioms of a bank can cross an editor's board, as a yardstick for
 * the editor's own choices. IndexOf sorts the bank by character, and Board reads the characters
 * and runs out of a level record. Crossings joins the two: for each character on the board it
 * takes the idioms that hold it and asks Board::Crosses whether they fit there. The remaining
 * functions convert between text and idioms and load the built word table.
 */
#include "puzzle/editor/editor_referee.h"

#include <algorithm>
#include <fstream>
#include <ranges>
#include <sstream>

#include "app/options.h"
#include "engine/core/utf.h"
#include "framework/json/json_extensions.h"
#include "puzzle/editor/editor_record.h"

namespace test {

using namespace game;

Idiom Of(std::string_view text) {
  const std::u32string characters = engine::ToUtf32(text);
  Idiom idiom{};
  // Characters beyond the idiom's length are dropped, and a shorter text leaves zeros at the end.
  std::ranges::copy(characters | std::views::take(kIdiomLength), idiom.begin());
  return idiom;
}

std::string TextOf(const IdiomJoint& joint) { return IdiomText(joint.words); }

ConfWordBank BuiltBank() {
  std::ifstream file(BuiltInContentFolder() / "Assets/Res/Configs/WordTable.json");
  std::stringstream text;
  text << file.rdbuf();
  return JsonExtensions::FromText<ConfWordBank>(text.str());
}

Index IndexOf(const ConfWordBank& bank) {
  Index index;
  for (const auto* pool : {&bank.easy, &bank.normal, &bank.hard}) {
    for (const std::string& text : *pool) {
      const std::u32string idiom = engine::ToUtf32(text);
      // The set lists an idiom once under a character it repeats: 一心一意 stands once under 一, not
      // twice.
      for (const char32_t letter : std::set<char32_t>(idiom.begin(), idiom.end()))
        index[letter].push_back(idiom);
    }
  }
  return index;
}

Board::Board(const ConfFirst& record) {
  for (size_t i = 0; i < record.word.size(); ++i)
    letters[{record.posx[i], record.posy[i]}] = engine::ToUtf32(record.word[i])[0];
  // Reads the rows first and then the columns, so a cell where two idioms cross ends up with two
  // entries in runs.
  for (const bool vertical : {false, true}) {
    for (int line = 0; line < 9; ++line) {
      std::vector<Cell> run;
      // Goes one step past the last cell, so that a run reaching the edge is closed like any
      // other.
      for (int along = 0; along <= 9; ++along) {
        const Cell cell = vertical ? Cell{line, along} : Cell{along, line};
        if (along < 9 && letters.contains(cell)) {
          run.push_back(cell);
          continue;
        }
        // Seen across its direction, an idiom leaves runs of a single cell. These and pairs of
        // neighbours are not counted as idioms.
        if (run.size() >= 3) {
          // The number is the index the run is about to get, so it has to be taken before the run
          // is added.
          for (const Cell& member : run) runs[member].emplace_back(static_cast<int>(idioms.size()), vertical);
          idioms.push_back(run);
        }
        run.clear();
      }
    }
  }
}

// The joint must belong to a run, as at() throws otherwise. The new idiom lies at right angles to
// the one it crosses.
bool Board::Crosses(const std::u32string& idiom, Cell joint) const {
  // Two runs mean that the cell is already a crossing and cannot take a third idiom.
  if (runs.at(joint).size() != 1) return false;
  // Named apart rather than bound as a pair: the analyzer loses bindings that lambdas capture.
  const int crossed = runs.at(joint)[0].first;
  const bool crossedVertical = runs.at(joint)[0].second;
  const size_t at = idiom.find(letters.at(joint));
  // This also covers a character that is not found, since npos is larger than any index.
  if (at >= 4) return false;
  const int k = static_cast<int>(at);
  // A vertical idiom reads downwards.
  const auto place = [&](int i) {
    return crossedVertical ? Cell{joint.first - k + i, joint.second}
                           : Cell{joint.first, joint.second + k - i};
  };
  const auto beside = [&](Cell cell, int side) {
    return crossedVertical ? Cell{cell.first, cell.second + side} : Cell{cell.first + side, cell.second};
  };
  // The joint's neighbours in the crossed idiom lie beside the new one and must not count as
  // touching it.
  const auto mine = [&](Cell cell) {
    const auto found = runs.find(cell);
    return found != runs.end() &&
           std::ranges::any_of(found->second, [&](auto run) { return run.first == crossed; });
  };
  for (int i = 0; i < 4; ++i) {
    const Cell cell = place(i);
    if (!OnBoard(cell) || (i != k && !Free(cell))) return false;
    for (const int side : {-1, 1}) {
      const Cell next = beside(cell, side);
      if (OnBoard(next) && !Free(next) && !mine(next)) return false;
    }
  }
  // A character just before or after the idiom would make it read as a longer run; the edge of the
  // board is fine.
  return (!OnBoard(place(-1)) || Free(place(-1))) && (!OnBoard(place(4)) || Free(place(4)));
}

std::set<std::string> Crossings(const TileCreateGroupManager& layout, const Index& bank,
                                const std::vector<Idiom>& leftOut) {
  const Board board(EditorRecord(layout));
  std::set<std::string> found;
  for (const auto& [cell, letter] : board.letters) {
    const auto holding = bank.find(letter);
    if (holding == bank.end()) continue;
    for (const std::u32string& idiom : holding->second) {
      const std::string text = engine::ToUtf8(idiom);
      // Compared as idioms rather than text, the form in which the layout and the left-out list
      // hold them.
      if (layout.IsPlaced(Of(text)) || std::ranges::find(leftOut, Of(text)) != leftOut.end()) continue;
      // An idiom that fits at several cells is still one entry, so the size of the set can be
      // compared with the number of choices.
      if (board.Crosses(idiom, cell)) found.insert(text);
    }
  }
  return found;
}

}  // namespace test
