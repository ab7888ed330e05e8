/*
 * Checks the tables against what the generator and its rating rely on, and returns the first
 * breach found as text. Numbering is checked before the single rows, because other code uses a
 * table's size as its highest key.
 */
#include "puzzle/generator/auto_level_tables.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {
namespace {

// A map is walked in key order, so a counter finds gaps: keys 1, 2, 4 fail at 4, where 3 was due.
// An empty map passes, which is why callers test for that themselves.
template <class Row>
bool Numbered(const std::map<int, Row>& rows) {
  int expected = 1;
  return std::ranges::all_of(rows, [&](const auto& entry) { return entry.first == expected++; });
}

std::string GradeProblem(const AutoLevelGradeConf& grade, const AutoLevelTables& tables) {
  if (grade.segment.size() < 10) return fmt::format("grade {} needs a class for each last digit", grade.id);
  for (const int diff : grade.segment) {
    // Only a grade with a class 0 digit draws from the barrier list.
    if (diff == 0 && grade.barriers.empty())
      return fmt::format("grade {} has barrier levels but no recipe", grade.id);
  }
  for (const int id : grade.barriers) {
    if (!tables.barrier.contains(id)) return fmt::format("grade {} names no barrier recipe {}", grade.id, id);
  }
  return {};
}

}  // namespace

std::string AutoLevelTablesProblem(const AutoLevelTables& tables) {
  if (tables.grades.empty() || !Numbered(tables.grades)) return "the grades are not numbered from 1";
  if (tables.times.empty() || !Numbered(tables.times)) return "the time classes are not numbered from 1";
  for (const auto& [key, time] : tables.times) {
    // Rating reads range[0] and range[1] unchecked.
    if (time.range.size() < 2) return fmt::format("time class {} needs a lower and an upper bound", key);
  }
  for (const auto& [key, grade] : tables.grades) {
    if (std::string problem = GradeProblem(grade, tables); !problem.empty()) return problem;
  }
  return {};
}

}  // namespace game
