#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "config/tables/conf_first.h"

namespace test {

// Judges a generated level the way a careful player would, written apart from the generator and from the
// game's own check: where the cells stand, whether the idioms are whole, whether the board can be finished
// from its candidates, and whether a true idiom could be marked wrong. Answers the faults it finds.
class BoardReferee {
 public:
  explicit BoardReferee(std::vector<std::u32string> dictionary);

  std::vector<std::string> Faults(const game::ConfFirst& level) const;

 private:
  struct Line {
    std::u32string text;
    std::vector<int> cells;
  };

  std::vector<Line> IdiomLines(const game::ConfFirst& level, std::vector<std::string>& faults) const;
  void CheckFinish(const game::ConfFirst& level, const std::vector<Line>& lines,
                   std::vector<std::string>& faults) const;
  void CheckRivals(const game::ConfFirst& level, const std::vector<Line>& lines,
                   std::vector<std::string>& faults) const;

  std::vector<std::u32string> dictionary_;
  // The idioms that hold a character at a place: (place, character).
  std::map<std::pair<int, char32_t>, std::vector<size_t>> at_;
};

// The idioms of the built table that the game generates from: all, easy, normal and hard.
struct BuiltPools {
  std::vector<std::string> easy, normal, hard;
  std::vector<std::u32string> All() const;
};
BuiltPools ReadBuiltPools();

}  // namespace test
