/*
 * Compiles three tables into four configs: time ranges for each class, normal boards, barrier
 * boards, and grades that choose among the boards. The number of time rows sets the highest class
 * that a board may have. Boards are read before grades, because each grade's classes and barriers
 * are checked against the boards that exist.
 */
#include <nlohmann/json.hpp>

#include <algorithm>

#include "content_builder/tables/compilers.h"

namespace content {
namespace {

constexpr int kMinIdioms = 5;
// Of the attempts to lay this many on the board, about one in thirty succeeds.
constexpr int kMaxIdioms = 13;
// A grade's classes column has one entry for each decimal digit, 0 to 9.
constexpr size_t kLastDigits = 10;
// In a grade's classes this asks for a barrier board. Board rows number their classes from 1, so
// no board can carry it as its own class.
constexpr int kBarrierClass = 0;

// Both are keyed by the text of the board's id. They start as empty objects, so that a kind
// without boards is written as {} and not as null.
struct Boards {
  Json normal = Json::object();
  Json barrier = Json::object();
};

// The game keeps a range and margins beyond it; the source gives the four thresholds that they come to.
Json Times(const Tsv& times) {
  times.RequireNumbered("class");
  Json rows;
  for (const Row& row : times) {
    // Each threshold must be above the one before, so the range and both margins have a width of
    // at least 1. For example, 10, 20, 40 and 60 give the range 20 to 40, with low2 = 60 - 40 = 20
    // and up2 = 20 - 10 = 10.
    const int great = row.Int("great"), good = row.Int("good", great + 1);
    const int slow = row.Int("slow", good + 1), stuck = row.Int("stuck", slow + 1);
    rows[row.Text("class")] = {
        {"id", row.Int("class")}, {"range", {good, slow}}, {"low1", 0}, {"low2", stuck - slow}, {"up1", 0},
        {"up2", good - great}};
  }
  return rows;
}

Json Board(const Row& row, int classes) {
  const auto count = [&](const char* pool) { return row.Int(pool, 0, kMaxIdioms); };
  const int idioms = count("easy") + count("normal") + count("hard");
  // The limit on each pool does not bound the sum: 6 easy, 6 normal and 6 hard pass one by one but
  // make 18.
  if (idioms < kMinIdioms || idioms > kMaxIdioms) {
    row.where.Fail("a board holds {} to {} idioms", kMinIdioms, kMaxIdioms);
  }
  const int cells = 3 * idioms + 1;  // Each idiom after the first shares one cell.
  // With 5 idioms there are 3 * 5 + 1 = 16 cells, so blanks may run from 5 to 11 and open from 0
  // to 4.
  return {{"sum", idioms},
          {"hard", count("hard")},
          {"stay", row.Int("open", 0, idioms - 1)},
          {"middle", count("normal")},
          {"take", row.Int("blanks", idioms, cells - idioms)},
          {"easy", count("easy")},
          {"type", 0},
          {"id", row.Int("id")},
          {"diff", row.Int("class", 1, classes)},
          {"overlap", 0}};
}

// A board with open above 0 is a barrier board, and the others are normal. Ids must be unique
// across both kinds; a repeated id within one kind would overwrite the earlier board.
Boards ReadBoards(const Tsv& recipes, int classes) {
  recipes.RequireUnique("id");
  Boards boards;
  for (const Row& row : recipes) {
    (row.Int("open") > 0 ? boards.barrier : boards.normal)[row.Text("id")] = Board(row, classes);
  }
  return boards;
}

std::vector<int> Classes(const Row& grade, const Boards& boards) {
  const std::vector<int> classes = grade.Ints("classes");
  if (classes.size() != kLastDigits) grade.where.Fail("classes needs one entry for each digit");
  for (const int wanted : classes) {
    const auto fits = [&](const Json& board) { return board["diff"] == wanted; };
    // Class 0 is met by having at least one barrier listed in the grade. Other classes need a
    // normal board with that diff; a barrier board of the same class does not count.
    const bool found =
        wanted == kBarrierClass ? !grade.Ints("barriers").empty() : std::ranges::any_of(boards.normal, fits);
    if (!found) grade.where.Fail("there is no board for class {}", wanted);
  }
  return classes;
}

// The list may be empty as far as this check goes; Classes refuses that only when the grade uses
// class 0. Ids are turned back into text because the boards are keyed by text.
std::vector<int> Barriers(const Row& grade, const Boards& boards) {
  const std::vector<int> ids = grade.Ints("barriers");
  for (const int id : ids) {
    if (!boards.barrier.contains(std::to_string(id))) grade.where.Fail("{} is not a barrier board", id);
  }
  return ids;
}

Json Grades(const Tsv& grades, const Boards& boards) {
  grades.RequireRows(1);
  grades.RequireNumbered("grade");
  Json rows;
  for (const Row& row : grades) {
    rows[row.Text("grade")] = {{"id", row.Int("grade")},
                               {"segment", Classes(row, boards)},
                               {"barriers", Barriers(row, boards)},
                               {"ruleDiff", Json::array()},
                               {"poemDiff", Json::array()}};
  }
  return rows;
}

}  // namespace

void CompileAdaptive(const std::filesystem::path& folder, Tables& tables) {
  const Tsv times(folder / "adaptive_times.tsv", {"class", "great", "good", "slow", "stuck"});
  const Tsv recipes(folder / "adaptive_boards.tsv",
                    {"id", "class", "easy", "normal", "hard", "blanks", "open"});
  const Tsv grades(folder / "adaptive_grades.tsv", {"grade", "classes", "barriers"});
  // The row count can stand for the highest class because Times requires the class column to be
  // numbered.
  const Boards boards = ReadBoards(recipes, static_cast<int>(times.size()));
  tables.AddConfig("autoLevelTime", Times(times));
  tables.AddConfig("autoLevelNormal", boards.normal);
  tables.AddConfig("autoLevelBarrier", boards.barrier);
  tables.AddConfig("autoLevelGrade", Grades(grades, boards));
}

}  // namespace content
