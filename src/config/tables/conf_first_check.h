#pragma once

#include <optional>
#include <string>

#include "config/tables/conf_first.h"

namespace game {

// The first rule that a level record breaks of those the board relies on, or none. Every record from outside
// (the tables, the server, the cache) passes here before it is played:
// - `word`, `posx` and `posy` are as long as each other, each `word` one character, every cell on the board
//   and no two on one cell;
// - `answer` holds distinct cells, `barrier` cells that exist;
// - there is an idiom, since a board without one never ends, and each is a whole run of a row or a column;
// - with barriers, some idiom starts free and solving idioms frees every blocked one.
// A given-only idiom or a cell outside every idiom is allowed here: the board copes. Our own tables are held
// to more in their tests.
std::optional<std::string> ConfFirstProblem(const ConfFirst& record);

// The same for a board whose cells are all to be filled, which has no blanks or barriers of its own: a
// player's upload, or the daily challenge.
std::optional<std::string> ConfFirstLayoutProblem(const ConfFirst& record);

// For the tables' rows: rejects a record that ConfFirstProblem finds fault with.
struct LevelRecordCheck {
  std::optional<std::string> operator()(const ConfFirst& record) const { return ConfFirstProblem(record); }
};

}  // namespace game
