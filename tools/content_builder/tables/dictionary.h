#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "content_builder/tables/tables.h"
#include "content_builder/tables/tsv.h"

namespace content {

inline constexpr std::array<std::string_view, 3> kDifficulties = {"easy", "normal", "hard"};

// The four characters in a row's cell. Throws ContentError if it holds anything else.
std::u32string FourCharacters(const Row& row, std::string_view column);

class Dictionary {
 public:
  explicit Dictionary(const std::filesystem::path& file);

  bool Has(const std::string& idiom) const { return pools_.contains(idiom); }
  // Throws ContentError for the place that uses the idiom unless it is here.
  void Require(const std::string& idiom, const Location& user) const;
  // An index into kDifficulties.
  size_t PoolOf(const std::string& idiom) const { return pools_.at(idiom); }

  void AddTo(Tables& tables) const;

 private:
  Json WordInfo() const;
  Json WordTable() const;

  Tsv rows_;
  std::map<std::string, size_t> pools_;
};

}  // namespace content
