/*
 * Tests the level maker and the two helpers that choose its idioms. The maker is checked for
 * placement, repeatable seeds, giving up and barriers, using the real idiom pools. The word
 * factory is compared with a plain scan that follows the same random numbers, and the rival search
 * is tried on a tiny bank whose answers can be worked out by hand. Each maker or factory must be
 * given its bank through Init before use.
 */
#include "puzzle/generator/level_maker.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "config/tables/conf_words.h"
#include "engine/core/utf.h"
#include "puzzle/generator/board_referee.h"
#include "puzzle/generator/rival_idioms.h"

namespace test {
namespace {

using game::AutoLevelConf;
using game::LevelMaker;

// Built on first use and then shared, so the table file is read once for the tests that use it.
const game::ConfWordBank& Bank() {
  static const game::ConfWordBank bank = [] {
    const BuiltPools pools = ReadBuiltPools();
    return game::ConfWordBank{pools.easy, pools.hard, pools.normal};
  }();
  return bank;
}

TEST(LevelMaker, OneIdiomLiesAcrossTheMiddleRowMovedToTheCentre) {
  LevelMaker maker(3);
  maker.Init(Bank());
  const auto level = maker.CreateConfFirstSync({.sum = 1, .take = 2, .easy = 1});
  ASSERT_TRUE(level);
  EXPECT_EQ(level->posx, (std::vector<int>{3, 4, 5, 6}));
  EXPECT_EQ(level->posy, (std::vector<int>{4, 4, 4, 4}));
  EXPECT_EQ(level->idiom.size(), 1u);
  EXPECT_FALSE(level->answer.empty());
}

TEST(LevelMaker, TheSameSeedMakesTheSameLevelsAndASeedOfItsOwnOthers) {
  const AutoLevelConf recipe{.sum = 8, .hard = 1, .middle = 2, .take = 14, .easy = 5};
  // A new maker for each call starts its random numbers afresh. Five levels are compared because a
  // difference in carried-over state would only show after the first.
  const auto levels = [&](uint64_t seed) {
    LevelMaker maker(seed);
    maker.Init(Bank());
    std::vector<std::vector<std::string>> made;
    made.reserve(5);
    for (int i = 0; i < 5; ++i) made.push_back(maker.CreateConfFirstSync(recipe)->word);
    return made;
  };
  EXPECT_EQ(levels(1), levels(1));
  EXPECT_NE(levels(1), levels(2));
}

TEST(LevelMaker, ABoardThatCannotBeLaidGivesUpAfterItsRestarts) {
  LevelMaker maker(5);
  maker.Init(Bank());
  EXPECT_EQ(maker.CreateConfFirstSync({.sum = 40, .take = 60, .easy = 40}), std::nullopt);
  // Shows that the maker gave up by using up its restarts and not for some earlier reason.
  EXPECT_GT(maker.restarts(), LevelMaker::kMaxRestarts);

  LevelMaker empty(5);
  // The second list is the hard pool, so the recipe's easy idioms have nothing to come from. No
  // restart could help, and none is counted.
  empty.Init(game::ConfWordBank{{}, {"一心一意"}, {}});
  EXPECT_EQ(empty.CreateConfFirstSync({.sum = 2, .take = 3, .easy = 2}), std::nullopt)
      << "no easy idiom to start";
  EXPECT_EQ(empty.restarts(), 0);
}

// The cells of an idiom: four in a row read rightwards, or in a column read downwards.
std::vector<int> IdiomCells(const game::ConfFirst& level, const std::string& idiom) {
  // Tries every cell as a start in both directions and stops after four cells or at a gap. An
  // idiom that is not found gives an empty list, which the caller's size check turns into a
  // failure.
  std::map<std::pair<int, int>, int> at;
  for (size_t i = 0; i < level.word.size(); ++i) at[{level.posx[i], level.posy[i]}] = static_cast<int>(i);
  for (const auto& [cell, first] : at) {
    for (const auto [dx, dy] : {std::pair(1, 0), std::pair(0, -1)}) {
      std::vector<int> cells;
      std::string text;
      for (int k = 0; k < 4 && at.contains({cell.first + dx * k, cell.second + dy * k}); ++k) {
        cells.push_back(at.at({cell.first + dx * k, cell.second + dy * k}));
        text += level.word[cells.back()];
      }
      if (text == idiom) return cells;
    }
  }
  return {};
}

TEST(LevelMaker, BarriersLeaveTheOpenIdiomsAskedFor) {
  LevelMaker maker(9);
  maker.Init(Bank());
  struct Case {
    int stay, open;
  };
  // With six idioms, a stay of 1 must still leave two open, 3 leaves at least three, and 9 exceeds
  // the board, so nothing is blocked.
  for (const Case c : {Case{1, 2}, Case{3, 3}, Case{9, 6}}) {
    const auto level = maker.CreateConfFirstSync({.sum = 6, .stay = c.stay, .take = 10, .easy = 6});
    ASSERT_TRUE(level);
    const std::set<int> blocked(level->barrier.begin(), level->barrier.end());
    int open = 0;
    for (const std::string& idiom : level->idiom) {
      const std::vector<int> cells = IdiomCells(*level, idiom);
      ASSERT_EQ(cells.size(), 4u) << idiom;
      // An idiom counts as open only if none of its four cells is blocked.
      open += std::ranges::none_of(cells, [&](int cell) { return blocked.contains(cell); });
    }
    // A blocked idiom may still show free cells where it crosses an open one.
    EXPECT_GE(open, c.open) << c.stay;
    EXPECT_EQ(level->barrier.empty(), c.stay >= 6) << c.stay;
  }
}

// The pick looks only at the idioms that hold the joint's character; it must answer what a scan of the whole
// pool from the same random start would.
TEST(WordsFactory, APickAnswersWhatAScanOfThePoolWould) {
  const uint64_t seed = 77;
  game::WordsFactory factory(seed);
  factory.Init(Bank());
  // Seeded like the factory so that both draw the same start. This holds only while a pick takes
  // exactly one number and the factory draws none elsewhere; the joints therefore have a generator
  // of their own.
  engine::Random draw(seed);
  engine::Random joints(1);
  const game::WordsFactory::Pool& pool = factory.easy;
  int found = 0;
  for (int i = 0; i < 2000; ++i) {
    // The upper bound of Int is exclusive, so the pool's size and 4 give valid indices.
    const game::Idiom& from = pool[joints.Int(0, static_cast<int>(pool.size()))];
    // The character comes from a real idiom, so at least that one holds it. One direction is then
    // closed and each place stays usable with a chance of two in three, which leaves some joints
    // that nothing fits.
    game::LetterJoint joint(4, 4, from[joints.Int(0, 4)]);
    (joints.Int(0, 2) == 0 ? joint.verticalAvailable : joint.horizontalAvailable) = false;
    for (bool& fits : joint.placeAvailable) fits = joints.Int(0, 3) > 0;
    // The ignore list grows through the run, so later picks must pass over more and more idioms.
    if (i % 7 == 0) factory.IgnoreIdiom(from);
    const auto fits = [&](const game::Idiom& idiom) {
      return joint.JointPlace(idiom) >= 0 &&
             std::ranges::find(factory.ignoreList, idiom) == factory.ignoreList.end();
    };
    const int start = draw.Int(0, static_cast<int>(pool.size()));
    std::optional<game::Idiom> scanned;
    // The scan goes up from the start to the end and then down from just below the start: with ten
    // idioms and start 6 it visits 6, 7, 8, 9, 5, 4 and so on to 0.
    for (int at = start; !scanned && at < static_cast<int>(pool.size()); ++at)
      if (fits(pool[at])) scanned = pool[at];
    for (int at = start - 1; !scanned && at >= 0; --at)
      if (fits(pool[at])) scanned = pool[at];
    const auto picked = factory.PickIdiomInList(pool, joint);
    // Must stop the test on a mismatch, because scanned is dereferenced below whenever picked has
    // a value.
    ASSERT_EQ(picked.has_value(), scanned.has_value()) << i;
    found += picked.has_value();
    if (picked) {
      EXPECT_EQ(picked->words, *scanned);
      EXPECT_EQ(picked->place, joint.JointPlace(*scanned));
    }
  }
  // Both outcomes have to occur, or the comparison would prove little.
  EXPECT_GT(found, 500);
  EXPECT_LT(found, 2000) << "some joints take nothing";
}

}  // namespace
}  // namespace test

namespace test {
namespace {

TEST(RivalIdioms, AnotherIdiomSpeltFromTheCandidatesIsFoundWhereItDiffers) {
  game::WordsFactory factory;
  // The first idiom is the one on the board. The second swaps its places 1 and 2, and the third
  // differs only at place 3.
  factory.Init(game::ConfWordBank{{"甲乙丙丁", "甲丙乙丁", "甲乙丙戊"}, {}, {}});
  game::RivalIdioms rivals;
  rivals.Init(factory);
  const game::Idiom idiom = factory.easy[0];
  const auto candidates = [](const std::u32string& characters) {
    game::RivalIdioms::Candidates counted;
    for (const char32_t c : characters) counted.emplace_back(c, 1);
    return counted;
  };
  struct Case {
    game::RivalIdioms::Blanks blanks;
    std::u32string candidates;
    std::optional<int> place;
  };
  for (const Case& c : std::vector<Case>{
           {{false, true, true, false}, U"乙丙", 1},              // 甲丙乙丁 from the same two candidates.
           {{false, true, false, false}, U"乙丙", std::nullopt},  // 丙 is given where the rival has 乙.
           {{false, false, false, true}, U"丁", std::nullopt},    // 戊 is no candidate.
           {{false, false, false, true}, U"丁戊", 3},             // It is, from another blank.
       }) {
    // The answer is the first place where the rival differs: the swapped pair differs at 1 and 2
    // and gives 1. No rival gives nullopt.
    EXPECT_EQ(rivals.RivalPlace(idiom, c.blanks, candidates(c.candidates)), c.place);
  }
}

}  // namespace
}  // namespace test
