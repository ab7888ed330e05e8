/*
 * Checks a level record in stages, each relying on the one before, and answers with the first
 * problem met. The cells are laid on a grid, the grid is cut into runs, and the runs that spell an
 * idiom become the groups. For a level with blanks, the indices are then checked and the solving
 * is simulated on those groups. The Board is filled on the way and lives for one check; the record
 * is never changed.
 */
#include "config/tables/conf_first_check.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <set>
#include <vector>

#include "engine/core/utf.h"
#include "framework/json/json_codecs.h"

namespace game {
namespace {

constexpr int kSide = 9;
constexpr size_t kShortestIdiom = 3;

using Problem = std::optional<std::string>;

// The record's cells on the board, and its idioms as the board finds them.
struct Board {
  // Indexed [x][y]; holds the cell's index into `word`, or -1 where the board is empty.
  std::array<std::array<int, kSide>, kSide> cell{};
  // Cell indices of each idiom, in reading order.
  std::vector<std::vector<int>> groups;
};

Problem PlaceCells(const ConfFirst& record, Board& board) {
  const size_t count = record.word.size();
  if (count == 0) return "the board has no cell";
  // Must come before the loop, which reads all three lists with one index.
  if (record.posx.size() != count || record.posy.size() != count)
    return "word, posx and posy differ in length";
  // The zeros of a new Board would read as cell 0 everywhere, so each place is marked empty first.
  for (auto& column : board.cell) column.fill(-1);
  for (size_t i = 0; i < count; ++i) {
    const std::string& word = record.word[i];
    // Counts code points, not bytes, as one Chinese character takes three or more bytes in UTF-8.
    // Validity is tested before the conversion.
    if (!engine::IsValidUtf8(word) || engine::ToUtf32(word).size() != 1)
      return fmt::format("cell {} holds \"{}\", not one character", i, word);
    const int x = record.posx[i], y = record.posy[i];
    if (x < 0 || x >= kSide || y < 0 || y >= kSide) return fmt::format("cell {} is off the board", i);
    if (board.cell[x][y] >= 0) return fmt::format("cells {} and {} share a place", board.cell[x][y], i);
    board.cell[x][y] = static_cast<int>(i);
  }
  return std::nullopt;
}

// Every whole run of three or more cells, rows read left to right and columns top to bottom.
std::vector<std::vector<int>> Runs(const Board& board) {
  std::vector<std::vector<int>> runs;
  std::vector<int> run;
  // Ends the current run, keeping it only from three cells up; the single cells between crossing
  // idioms are dropped here.
  const auto close = [&] {
    if (run.size() >= kShortestIdiom) runs.push_back(run);
    run.clear();
  };
  // Closing in the loop's step ends a run at the board's edge, so it cannot continue into the next
  // row.
  for (int y = 0; y < kSide; ++y, close()) {
    for (int x = 0; x < kSide; ++x) board.cell[x][y] >= 0 ? run.push_back(board.cell[x][y]) : close();
  }
  for (int x = 0; x < kSide; ++x, close()) {
    // Goes down from y = 8, since y grows upwards and a column is read from the top.
    for (int y = kSide - 1; y >= 0; --y) board.cell[x][y] >= 0 ? run.push_back(board.cell[x][y]) : close();
  }
  return runs;
}

std::string Text(const ConfFirst& record, const std::vector<int>& cells) {
  std::string text;
  for (const int cell : cells) text += record.word[cell];
  return text;
}

Problem FindGroups(const ConfFirst& record, Board& board) {
  if (record.idiom.empty()) return "the level has no idiom";
  const std::vector<std::vector<int>> runs = Runs(board);
  const std::set<std::string> idioms(record.idiom.begin(), record.idiom.end());
  std::set<std::string> found;
  for (const std::vector<int>& run : runs) {
    std::string text = Text(record, run);
    // A run that spells no idiom is allowed and forms no group. The whole run must match: a
    // four-character idiom with a fifth cell touching its end is not found.
    if (!idioms.contains(text)) continue;
    // An idiom that stands in two places gives two groups, and both must be solvable later.
    board.groups.push_back(run);
    found.insert(std::move(text));
  }
  for (const std::string& idiom : record.idiom) {
    if (!found.contains(idiom)) return fmt::format("{} is no whole row or column of the board", idiom);
  }
  return std::nullopt;
}

// Has to pass before CheckBarriers, which uses these indices without testing them. A repeated
// answer is refused, a repeated barrier is harmless.
Problem CheckIndices(const ConfFirst& record) {
  const int count = static_cast<int>(record.word.size());
  std::set<int> blanks;
  for (const int cell : record.answer) {
    if (cell < 0 || cell >= count) return fmt::format("answer names cell {}, which is not there", cell);
    if (!blanks.insert(cell).second) return fmt::format("answer names cell {} twice", cell);
  }
  for (const int cell : record.barrier) {
    if (cell < 0 || cell >= count) return fmt::format("barrier names cell {}, which is not there", cell);
  }
  return std::nullopt;
}

// Solves every idiom whose blanks are free, which frees every idiom through its cells, until none is left.
Problem CheckBarriers(const ConfFirst& record, const Board& board) {
  std::vector<bool> blocked(record.word.size()), blank(record.word.size());
  for (const int cell : record.barrier) blocked[cell] = true;
  for (const int cell : record.answer) blank[cell] = true;
  // Stricter than the test in the loop below: here a blocked cell counts even if its character is
  // given.
  const auto free = [&](const std::vector<int>& group) {
    return std::ranges::none_of(group, [&](int cell) { return blocked[cell]; });
  };
  if (!record.barrier.empty() && std::ranges::none_of(board.groups, free))
    return "every idiom starts blocked";
  std::vector<bool> solved(board.groups.size());
  // Passes repeat because a later group can free an earlier one. Say A is cells 0-3, B is 3-6, and
  // blank 5 is blocked. With B listed first, pass one skips B, solves A and frees 5 through the
  // shared cell 3; pass two solves B; pass three changes nothing and ends the loop.
  for (bool progress = true; progress;) {
    progress = false;
    for (size_t g = 0; g < board.groups.size(); ++g) {
      const auto& group = board.groups[g];
      // Only a blank that is blocked holds a group up, since a given character needs no placing.
      if (solved[g] || std::ranges::any_of(group, [&](int cell) { return blank[cell] && blocked[cell]; }))
        continue;
      solved[g] = progress = true;
      for (const auto& other : board.groups) {
        // A group shares cells with itself too, so its own blocked cells are freed along with
        // those of its neighbours.
        if (std::ranges::find_first_of(group, other) == group.end()) continue;
        for (const int cell : other) blocked[cell] = false;
      }
    }
  }
  // The position in `solved` is also the position in `groups`, which gives the idiom to name.
  const auto stuck = std::ranges::find(solved, false);
  if (stuck != solved.end())
    return fmt::format("{} is never freed", Text(record, board.groups[stuck - solved.begin()]));
  return std::nullopt;
}

Problem CheckLayout(const ConfFirst& record, Board& board) {
  if (auto problem = PlaceCells(record, board)) return problem;
  return FindGroups(record, board);
}

}  // namespace

std::optional<std::string> ConfFirstLayoutProblem(const ConfFirst& record) {
  Board board;
  return CheckLayout(record, board);
}

// Stops at the first failing stage, so CheckBarriers sees only valid indices and at least one
// group.
std::optional<std::string> ConfFirstProblem(const ConfFirst& record) {
  Board board;
  if (auto problem = CheckLayout(record, board)) return problem;
  if (auto problem = CheckIndices(record)) return problem;
  return CheckBarriers(record, board);
}

}  // namespace game
