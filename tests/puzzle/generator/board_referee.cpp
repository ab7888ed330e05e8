/*
 * Lists everything wrong with a generated level as readable sentences; an empty list means that no
 * fault was found. The checks run in stages, and a stage that finds faults ends the work, because
 * the next one indexes by what it has proved. Cells and indices come first, then the board is read
 * into lines, and those lines serve both the play-through and the search for rival idioms. The
 * dictionary is indexed once by place and character, so that the search need not compare every
 * idiom with every line. The built idiom pools are also read here.
 */
#include "puzzle/generator/board_referee.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>

#include "app/options.h"
#include "engine/core/utf.h"

namespace test {
namespace {

using Cell = std::pair<int, int>;

std::string Utf8(const std::u32string& text) { return engine::ToUtf8(text); }

}  // namespace

// The loop reads the member, as the parameter has already been moved from. Indices are stored
// instead of text, so dictionary_ must not change afterwards.
BoardReferee::BoardReferee(std::vector<std::u32string> dictionary) : dictionary_(std::move(dictionary)) {
  for (size_t i = 0; i < dictionary_.size(); ++i) {
    for (size_t place = 0; place < dictionary_[i].size(); ++place)
      at_[{static_cast<int>(place), dictionary_[i][place]}].push_back(i);
  }
}

// The order matters: the length test guards the indexing of posx and posy, and the range tests on
// answer and barrier guard the later lookups into word.
std::vector<std::string> BoardReferee::Faults(const game::ConfFirst& level) const {
  std::vector<std::string> faults;
  const size_t n = level.word.size();
  if (level.posx.size() != n || level.posy.size() != n) return {"the parallel arrays differ in length"};
  std::set<Cell> seen;
  int minX = 9, maxX = -1, minY = 9, maxY = -1;
  for (size_t i = 0; i < n; ++i) {
    const int x = level.posx[i], y = level.posy[i];
    if (x < 0 || x > 8 || y < 0 || y > 8) faults.push_back(fmt::format("cell {} lies off the board", i));
    if (!seen.insert({x, y}).second) faults.push_back(fmt::format("two cells at {},{}", x, y));
    if (engine::ToUtf32(level.word[i]).size() != 1)
      faults.push_back(fmt::format("cell {} is not one character", i));
    minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
  }
  if (!faults.empty()) return faults;
  // Columns and rows run from 0 to 8, so a centred span has ends that add up to 8. One off is
  // allowed because an even span cannot be centred: 3..6 adds up to 9 and passes, while 0..3 adds
  // up to 3 and fails.
  if (std::abs(minX + maxX - 8) > 1 || std::abs(minY + maxY - 8) > 1)
    faults.push_back(fmt::format("off centre: x {}..{}, y {}..{}", minX, maxX, minY, maxY));
  // Cells must rise strictly by x and then by y, so a column is listed from its lowest cell
  // upwards.
  for (size_t i = 1; i < n; ++i) {
    if (std::pair(level.posx[i - 1], level.posy[i - 1]) >= std::pair(level.posx[i], level.posy[i]))
      faults.emplace_back("the cells are not listed column by column");
  }
  std::set<int> blanks(level.answer.begin(), level.answer.end());
  if (blanks.size() != level.answer.size()) faults.emplace_back("a blank is listed twice");
  for (const int index : level.answer) {
    if (index < 0 || index >= static_cast<int>(n)) faults.emplace_back("a blank names no cell");
  }
  for (const int index : level.barrier) {
    if (index < 0 || index >= static_cast<int>(n)) faults.emplace_back("a barrier names no cell");
  }
  if (!faults.empty()) return faults;
  const std::vector<Line> lines = IdiomLines(level, faults);
  if (!faults.empty()) return faults;
  CheckFinish(level, lines, faults);
  CheckRivals(level, lines, faults);
  return faults;
}

// Each idiom must be exactly one whole row or column segment; every cell must belong to one of them.
std::vector<BoardReferee::Line> BoardReferee::IdiomLines(const game::ConfFirst& level,
                                                         std::vector<std::string>& faults) const {
  // Reads the board without trusting the level's own list: the lines are found from the positions
  // alone and only then looked up among the idioms.
  std::map<Cell, int> byCell;
  for (size_t i = 0; i < level.word.size(); ++i) byCell[{level.posx[i], level.posy[i]}] = static_cast<int>(i);
  // Walks from a cell until the first gap, collecting the indices in reading order, so place k of
  // the text belongs to cells[k]. CheckRivals relies on this match.
  const auto text = [&](Cell from, int dx, int dy, std::vector<int>& cells) {
    std::u32string read;
    for (Cell at = from; byCell.contains(at); at = {at.first + dx, at.second + dy}) {
      cells.push_back(byCell.at(at));
      read += engine::ToUtf32(level.word[byCell.at(at)]);
    }
    return read;
  };
  std::vector<Line> lines;
  std::set<int> covered;
  // A line starts where the cell before it is empty: on the left of a row, above a column.
  for (const auto& [cell, index] : byCell) {
    const auto [x, y] = cell;
    // y grows upwards, so a column is read with dy = -1 and its start is the cell with nothing at
    // y + 1.
    for (const auto [dx, dy, before] :
         {std::tuple{1, 0, Cell{x - 1, y}}, std::tuple{0, -1, Cell{x, y + 1}}}) {
      if (byCell.contains(before)) continue;
      Line line;
      line.text = text(cell, dx, dy, line.cells);
      // A run of one is a cell with no neighbour in this direction, as most cells of a crossing
      // idiom have; it is no fault by itself.
      if (line.cells.size() < 2) continue;
      if (line.cells.size() < 3) {
        faults.push_back(fmt::format("a stray pair {} on the board", Utf8(line.text)));
        continue;
      }
      if (std::ranges::find(level.idiom, Utf8(line.text)) == level.idiom.end()) {
        faults.push_back(fmt::format("{} stands on the board but is no idiom of the level", Utf8(line.text)));
        continue;
      }
      covered.insert(line.cells.begin(), line.cells.end());
      lines.push_back(std::move(line));
    }
  }
  // The lines kept all match a listed idiom, so fewer lines mean an idiom without a place and more
  // mean one that stands repeatedly.
  if (lines.size() != level.idiom.size()) faults.emplace_back("the idioms and the lines of the board differ");
  // Catches a cell standing alone, which the length test above passes over in both directions.
  if (covered.size() != level.word.size()) faults.emplace_back("a cell lies in no idiom");
  return lines;
}

// Plays the level: any idiom whose blanks are all free can be filled from the candidates; a solved idiom
// frees every idiom that shares a cell with it.
void BoardReferee::CheckFinish(const game::ConfFirst& level, const std::vector<Line>& lines,
                               std::vector<std::string>& faults) const {
  // Barriers are copied because the play-through lifts them as it goes.
  std::set<int> blocked(level.barrier.begin(), level.barrier.end());
  const std::set<int> blanks(level.answer.begin(), level.answer.end());
  std::vector<bool> done(lines.size());
  for (const Line& line : lines) {
    if (std::ranges::none_of(line.cells, [&](int c) { return blanks.contains(c); }))
      faults.push_back(fmt::format("{} has no blank", Utf8(line.text)));
  }
  // Stricter than the loop below: with barriers on the board, at least one idiom must have no
  // barrier on any cell, given characters included.
  if (!blocked.empty() && std::ranges::all_of(lines, [&](const Line& line) {
        return std::ranges::any_of(line.cells, [&](int c) { return blocked.contains(c); });
      }))
    faults.emplace_back("no idiom starts free");
  size_t solved = 0;
  // Sweeps until a pass solves nothing. If A crosses B and B crosses C, with B and C blocked,
  // solving A frees B and solving B frees C. An idiom is marked done once, so the sweeps must end.
  for (bool again = true; again;) {
    again = false;
    for (size_t i = 0; i < lines.size(); ++i) {
      if (done[i]) continue;
      // Only a blank under a barrier holds an idiom up; a given character there needs no filling.
      const auto stuck = [&](int c) { return blanks.contains(c) && blocked.contains(c); };
      if (std::ranges::any_of(lines[i].cells, stuck)) continue;
      done[i] = again = true;
      ++solved;
      for (const Line& other : lines) {
        const bool shares = std::ranges::any_of(
            other.cells, [&](int c) { return std::ranges::find(lines[i].cells, c) != lines[i].cells.end(); });
        // The whole crossing idiom is freed, not just the shared cell.
        if (shares)
          for (const int c : other.cells) blocked.erase(c);
      }
    }
  }
  if (solved != lines.size()) faults.emplace_back("some idiom can never be freed");
}

// No other idiom of the dictionary can be spelt in an idiom's line from the level's candidates.
void BoardReferee::CheckRivals(const game::ConfFirst& level, const std::vector<Line>& lines,
                               std::vector<std::string>& faults) const {
  // A multiset, since the blanks may need the same character more than once and each candidate can
  // be used only once.
  std::multiset<char32_t> candidates;
  const std::set<int> blanks(level.answer.begin(), level.answer.end());
  for (const int c : level.answer) candidates.insert(engine::ToUtf32(level.word[c])[0]);
  for (const Line& line : lines) {
    // The idioms that agree with every given character; all of them when the line has none.
    std::optional<std::set<size_t>> possible;
    // Each given character narrows the set to the idioms that also hold it at that place. An unset
    // optional means no constraint yet, which differs from an empty set, where nothing agrees.
    for (size_t place = 0; place < line.cells.size(); ++place) {
      if (blanks.contains(line.cells[place])) continue;
      const auto found = at_.find({static_cast<int>(place), line.text[place]});
      std::set<size_t> narrowed;
      if (found != at_.end())
        std::ranges::copy_if(found->second, std::inserter(narrowed, narrowed.end()),
                             [&](size_t i) { return !possible || possible->contains(i); });
      possible = std::move(narrowed);
    }
    if (!possible) {
      possible.emplace();
      for (size_t i = 0; i < dictionary_.size(); ++i) possible->insert(i);
    }
    for (const size_t i : *possible) {
      const std::u32string& rival = dictionary_[i];
      // The size test also keeps the indexing of line.cells and rival in step.
      if (rival == line.text || rival.size() != line.text.size()) continue;
      // Every rival starts again from the full candidates. With 乙 and 丙 left, a rival that needs 乙
      // twice fails at the second one.
      std::multiset<char32_t> left = candidates;
      bool spelt = true;
      for (size_t place = 0; place < rival.size() && spelt; ++place) {
        if (!blanks.contains(line.cells[place])) continue;
        const auto held = left.find(rival[place]);
        spelt = held != left.end();
        if (spelt) left.erase(held);
      }
      if (spelt)
        faults.push_back(fmt::format("{} could be spelt in place of {}", Utf8(rival), Utf8(line.text)));
    }
  }
}

std::vector<std::u32string> BuiltPools::All() const {
  std::vector<std::u32string> all;
  for (const auto* pool : {&easy, &normal, &hard})
    for (const std::string& idiom : *pool) all.push_back(engine::ToUtf32(idiom));
  return all;
}

// A file that cannot be opened leaves the text empty, and parse then throws, as at() does for an
// absent pool; no caller gets half-filled pools.
BuiltPools ReadBuiltPools() {
  std::ifstream file(game::BuiltInContentFolder() / "Assets/Res/Configs/WordTable.json");
  std::stringstream text;
  text << file.rdbuf();
  const auto json = nlohmann::json::parse(text.str());
  return {json.at("easy").get<std::vector<std::string>>(), json.at("normal").get<std::vector<std::string>>(),
          json.at("hard").get<std::vector<std::string>>()};
}

}  // namespace test
