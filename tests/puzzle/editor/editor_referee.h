#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "config/tables/conf_first.h"
#include "config/tables/conf_words.h"
#include "puzzle/editor/tile_create_group_manager.h"

namespace test {

using game::ConfFirst;
using game::ConfWordBank;
using game::Idiom;
using game::IdiomJoint;
using game::TileCreateGroupManager;

using Cell = std::pair<int, int>;
// The idioms of a bank by the characters they hold.
using Index = std::map<char32_t, std::vector<std::u32string>>;

Idiom Of(std::string_view text);
std::string TextOf(const IdiomJoint& joint);
// The idiom table of the built content.
ConfWordBank BuiltBank();
Index IndexOf(const ConfWordBank& bank);

// The board of a record as a player reads it: its characters, and the idioms through each cell with the
// direction of each idiom. Written from the rules of the board, not from the editor's joints.
struct Board {
  explicit Board(const ConfFirst& record);

  bool Free(Cell cell) const { return !letters.contains(cell); }
  static bool OnBoard(Cell cell) {
    return cell.first >= 0 && cell.first < 9 && cell.second >= 0 && cell.second < 9;
  }
  // Whether the idiom can cross the one idiom through `joint` there, at the first place of its character,
  // touching nothing but that idiom along its sides and nothing at its ends.
  bool Crosses(const std::u32string& idiom, Cell joint) const;

  std::map<Cell, char32_t> letters;
  // Each idiom through a cell, as its number and whether it is vertical.
  std::map<Cell, std::vector<std::pair<int, bool>>> runs;
  std::vector<std::vector<Cell>> idioms;
};

// Every idiom of the bank that can cross the layout and is neither placed nor among `leftOut`.
std::set<std::string> Crossings(const TileCreateGroupManager& layout, const Index& bank,
                                const std::vector<Idiom>& leftOut);

}  // namespace test
