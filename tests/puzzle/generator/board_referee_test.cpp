/*
 * Proves that the referee notices bad boards, since the other tests lean on its silence. A sound
 * one-idiom level is built first, and copies of it are then spoilt in one respect each. The rival
 * check needs a real pair of idioms with the same characters, which is searched for in the built
 * pools.
 */
#include "puzzle/generator/board_referee.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <tuple>

#include "engine/core/utf.h"

namespace test {
namespace {

using game::ConfFirst;

// Matches part of a sentence, so the wording of the referee's faults and the texts below must
// change together.
bool Names(const std::vector<std::string>& faults, const std::string& text) {
  return std::ranges::any_of(faults,
                             [&](const std::string& fault) { return fault.find(text) != std::string::npos; });
}

// Two idioms of the same characters in another order, and the places where they differ.
std::optional<std::tuple<std::u32string, std::u32string, std::vector<int>>> Anagrams(
    const std::vector<std::u32string>& all) {
  // Sorting the characters gives anagrams the same key, so a failed emplace means a partner was
  // met before. Idioms must have four characters and appear once; a repeat would come back as a
  // pair with no differing place.
  std::map<std::u32string, const std::u32string*> bySorted;
  for (const auto& idiom : all) {
    std::u32string sorted = idiom;
    std::ranges::sort(sorted);
    const auto [seen, fresh] = bySorted.emplace(sorted, &idiom);
    if (fresh) continue;
    std::vector<int> differ;
    for (int place = 0; place < 4; ++place)
      if ((*seen->second)[place] != idiom[place]) differ.push_back(place);
    return std::tuple(*seen->second, idiom, differ);
  }
  return std::nullopt;
}

// Columns 3 to 6 of row 4 are as near the centre as four cells can lie.
ConfFirst Across(const std::u32string& idiom, std::vector<int> blanks) {
  ConfFirst level;
  for (int i = 0; i < 4; ++i) {
    level.word.push_back(engine::ToUtf8(idiom[i]));
    level.posx.push_back(3 + i);
    level.posy.push_back(4);
  }
  level.idiom = {engine::ToUtf8(idiom)};
  level.answer = std::move(blanks);
  return level;
}

TEST(BoardReferee, FindsTheFaultsItIsThereFor) {
  const std::vector<std::u32string> all = ReadBuiltPools().All();
  const BoardReferee referee(all);
  const ConfFirst sound = Across(all.front(), {1});
  ASSERT_TRUE(referee.Faults(sound).empty());

  ConfFirst noBlank = sound;
  noBlank.answer.clear();
  EXPECT_TRUE(Names(referee.Faults(noBlank), "has no blank"));
  ConfFirst offCentre = sound;
  // Columns become 0..3, whose ends add up to 3 instead of about 8.
  for (int& x : offCentre.posx) x -= 3;
  EXPECT_TRUE(Names(referee.Faults(offCentre), "off centre"));
  ConfFirst allBlocked = sound;
  allBlocked.barrier = {0, 1, 2, 3};
  EXPECT_TRUE(Names(referee.Faults(allBlocked), "no idiom starts free"));
  ConfFirst unlisted = sound;
  unlisted.idiom = {"天长地久"};
  EXPECT_TRUE(Names(referee.Faults(unlisted), "is no idiom of the level"));

  const auto pair = Anagrams(all);
  ASSERT_TRUE(pair) << "the dictionary has such idioms";
  const auto& [idiom, rival, differ] = *pair;
  // Blanking just the differing places leaves givens that both idioms share and candidates that
  // spell either.
  const ConfFirst spoilt = Across(idiom, differ);
  EXPECT_TRUE(Names(referee.Faults(spoilt), engine::ToUtf8(rival) + " could be spelt"))
      << engine::ToUtf8(idiom);
}

}  // namespace
}  // namespace test
