#pragma once

#include <climits>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "content_builder/core/element.h"

namespace content {

// One line of a table, read by column name. Its readers throw ContentError for that line.
struct Row {
  std::map<std::string, std::string, std::less<>> cells;
  Location where;

  // Refuses an empty cell.
  const std::string& Text(std::string_view column) const;
  const std::string& TextOrEmpty(std::string_view column) const;
  int Int(std::string_view column, int min = 0, int max = INT_MAX) const;
  // Whole numbers with spaces between them.
  std::vector<int> Ints(std::string_view column) const;
  double Number(std::string_view column) const;
  // Which of the choices the cell holds, counted from 0.
  size_t Choice(std::string_view column, std::span<const std::string_view> choices) const;
};

// A file of tab-separated cells under a header line. Blank lines and lines that start with # are skipped.
class Tsv {
 public:
  Tsv(std::filesystem::path file, std::initializer_list<std::string_view> columns);

  auto begin() const { return rows_.begin(); }
  auto end() const { return rows_.end(); }
  size_t size() const { return rows_.size(); }
  const Row& operator[](size_t index) const { return rows_.at(index); }

  void RequireRows(size_t min, size_t max = SIZE_MAX) const;
  void RequireUnique(std::string_view column) const;
  // The column must count 1, 2, 3 and so on.
  void RequireNumbered(std::string_view column) const;

  // For a fault that belongs to no single line.
  template <class... Args>
  [[noreturn]] void Fail(fmt::format_string<Args...> text, Args&&... args) const {
    throw ContentError(file_, 0, fmt::format(text, std::forward<Args>(args)...));
  }

 private:
  std::filesystem::path file_;
  std::vector<Row> rows_;
};

}  // namespace content
