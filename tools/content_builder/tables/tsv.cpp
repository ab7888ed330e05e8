/*
 * Reads a tab-separated file into rows of named cells, and turns cells into checked values on
 * demand. The constructor checks the header, encoding, spacing, font and cell count of the lines,
 * while numbers and choices are checked only when a compiler asks for them. Each row carries its
 * own Location, so a fault found long after reading still names its line. The Require methods
 * check the table as a whole and are called by the compilers.
 */
#include "content_builder/tables/tsv.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <charconv>
#include <sstream>

#include "content_builder/art/font.h"
#include "content_builder/core/files.h"
#include "content_builder/core/text.h"
#include "engine/core/utf.h"

namespace content {
namespace {

// Leading zeros are refused too, so that equal numbers are equal texts.
int ToInt(std::string_view text, const Location& where) {
  // Stays 0 when nothing can be read or the number overflows, so the comparison below catches
  // those cases as well. It also catches leftovers: "12a" reads as 12, which is not the same text.
  int number = 0;
  std::from_chars(text.data(), text.data() + text.size(), number);
  if (std::to_string(number) != text) where.Fail("\"{}\" is not a whole number", text);
  return number;
}

// Editors trim trailing tabs, so cells missing at the end are empty.
Row ToRow(const std::string& line, std::span<const std::string_view> columns, const Location& where) {
  if (!engine::IsValidUtf8(line)) where.Fail("this line is not UTF-8");
  Row row{.where = where};
  std::istringstream cells(line);
  for (const std::string_view column : columns) {
    // Created empty first, so a cell past the end of the line still exists and can be looked up.
    std::string& cell = row.cells[std::string(column)];
    std::getline(cells, cell, '\t');
    if (cell.starts_with(' ') || cell.ends_with(' ')) where.Fail("{} has a space around it", column);
    RequireInFont(cell, where);
  }
  // Reading the last cell reaches the end of the line unless a tab stops it. With three columns, a
  // third tab leaves the end unreached, even with nothing after it.
  if (!cells.eof()) where.Fail("more than {} cells", columns.size());
  return row;
}

}  // namespace

// The column must be one that was given to the Tsv; at() throws for others.
const std::string& Row::TextOrEmpty(std::string_view column) const { return cells.at(std::string(column)); }

const std::string& Row::Text(std::string_view column) const {
  const std::string& text = TextOrEmpty(column);
  if (text.empty()) where.Fail("{} is empty", column);
  return text;
}

int Row::Int(std::string_view column, int min, int max) const {
  const int number = ToInt(Text(column), where);
  if (number < min) where.Fail("{} must be at least {}", column, min);
  if (number > max) where.Fail("{} must be at most {}", column, max);
  return number;
}

std::vector<int> Row::Ints(std::string_view column) const {
  std::vector<int> numbers;
  for (const std::string_view piece : Split(TextOrEmpty(column))) numbers.push_back(ToInt(piece, where));
  return numbers;
}

double Row::Number(std::string_view column) const {
  const auto number = ToNumber(Text(column));
  if (!number) where.Fail("{} is not a number", column);
  return *number;
}

size_t Row::Choice(std::string_view column, std::span<const std::string_view> choices) const {
  const auto found = std::ranges::find(choices, Text(column));
  if (found == choices.end()) where.Fail("{} must be one of {}", column, fmt::join(choices, ", "));
  return found - choices.begin();
}

Tsv::Tsv(std::filesystem::path file, std::initializer_list<std::string_view> columns)
    : file_(std::move(file)) {
  std::istringstream lines(ReadFile(file_));
  Location where{std::make_shared<const std::filesystem::path>(file_)};
  bool pastHeader = false;
  for (std::string line; std::getline(lines, line);) {
    // Counted before lines are skipped, so that the number matches what an editor shows.
    ++where.line;
    if (line.ends_with('\r')) line.pop_back();
    if (line.empty() || line.starts_with('#')) continue;
    // False just once, for the first line that is neither blank nor a comment, which must be the
    // header.
    if (std::exchange(pastHeader, true)) {
      rows_.push_back(ToRow(line, columns, where));
    } else if (!std::ranges::equal(Split(line, "\t"), columns)) {
      where.Fail("the columns must be {}", fmt::join(columns, ", "));
    }
  }
}

void Tsv::RequireRows(size_t min, size_t max) const {
  if (size() < min) Fail("needs at least {} rows, but has {}", min, size());
  // Counted from 0, this is the first row too many, so the fault names its line.
  if (size() > max) rows_[max].where.Fail("only {} rows are allowed", max);
}

void Tsv::RequireUnique(std::string_view column) const {
  // The keys point into the cells of rows_, which outlive this map.
  std::map<std::string_view, int> lines;
  for (const Row& row : rows_) {
    const auto [first, isNew] = lines.emplace(row.Text(column), row.where.line);
    if (!isNew) row.where.Fail("{} {} is already on line {}", column, first->first, first->second);
  }
}

void Tsv::RequireNumbered(std::string_view column) const {
  for (int expected = 1; const Row& row : rows_) {
    if (row.Int(column) != expected) row.where.Fail("{} must be {}", column, expected);
    ++expected;
  }
}

}  // namespace content
