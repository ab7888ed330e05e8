#pragma once

#include <array>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "puzzle/generator/letter_joint.h"

namespace game {

class WordsFactory;

// Finds the other idioms of the dictionary that a player could spell in an idiom's place from a board's
// candidates. The board would mark such a true idiom wrong, so the maker gives one of its cells instead.
class RivalIdioms {
 public:
  // How many candidates show each character.
  using Candidates = std::vector<std::pair<char32_t, int>>;
  using Blanks = std::array<bool, kIdiomLength>;

  // All the idioms of the factory's pools.
  void Init(const WordsFactory& factory);

  // A blank of `idiom` at which some other idiom that fits its given cells and the candidates differs from
  // it; none when no such idiom exists.
  std::optional<int> RivalPlace(const Idiom& idiom, const Blanks& blanks, const Candidates& candidates) const;

 private:
  static uint64_t Key(int place, char32_t character) { return (uint64_t{character} << 2) | place; }
  const std::vector<int>* Holding(int place, char32_t character) const;
  // The first place where `rival` differs from `idiom`, or -1 when it is no rival.
  static int Differs(const Idiom& idiom, const Idiom& rival, const Blanks& blanks,
                     const Candidates& candidates);

  std::vector<Idiom> idioms_;
  // The idioms with a character at a place.
  std::unordered_map<uint64_t, std::vector<int>> byPlace_;
};

}  // namespace game
