/*
 * Pins down how a prize code is read and which two decoys stand beside it in the draw. In the
 * cases here a positive code is a companion, -100 down to -199 is energy with the amount held in
 * the code itself, and the remaining values are tips, 5 at a time. Decoys takes the prize, a pool
 * and a random source; each source here starts from a fixed seed, so a failing case fails again on
 * the next run.
 */
#include "home/recruit/marry_rules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

namespace game::marry {
namespace {

using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;

TEST(MarryRules, KindsAndAmountsOfAPrize) {
  struct Case {
    int prize;
    PrizeKind kind;
    int amount;
  };
  for (const Case& c :
       {Case{9, PrizeKind::Wife, 5}, Case{-101, PrizeKind::Energy, 1}, Case{-102, PrizeKind::Energy, 2},
        Case{-199, PrizeKind::Energy, 99}, Case{-100, PrizeKind::Energy, 0}, Case{-200, PrizeKind::Tips, 5},
        Case{-5, PrizeKind::Tips, 5}, Case{0, PrizeKind::Tips, 5}}) {
    SCOPED_TRACE(c.prize);
    EXPECT_EQ(KindOf(c.prize), c.kind);
    // The 5 in the companion's row is never read. For energy the amount is the distance below
    // -100: -199 gives 99 and -100 gives 0.
    if (c.kind != PrizeKind::Wife) EXPECT_EQ(Amount(c.prize), c.amount);
  }
}

// The other two sedans always show two values, whatever the pool holds.
TEST(MarryRules, DecoysPairAPrizeWithItsPartnerAndACompanionAndFillUpWithEnergy) {
  const DecoyPool open{{20, 21}, {3}};
  const DecoyPool metOnly{{}, {3}};
  const DecoyPool none{};
  struct Case {
    int prize;
    const DecoyPool* pool;
    std::vector<std::set<int>> choices;  // What each of the two decoys may be, in either order.
  };
  for (const Case& c : {
           Case{9, &open, {{-101}, {-102}}},
           Case{9, &none, {{-101}, {-102}}},
           Case{-102, &open, {{-101}, {20, 21}}},
           Case{-101, &metOnly, {{-102}, {3}}},
           Case{-5, &open, {{-3}, {20, 21}}},
           Case{-3, &none, {{-5}, {-101}}},
           Case{-7, &open, {{20, 21}, {-101}}},
           Case{-101, &none, {{-102}, {-101}}},
           Case{-7, &none, {{-101}, {-102}}},
       }) {
    SCOPED_TRACE(c.prize);
    // The seed comes from the prize, so each case repeats its own draw. For prize 9 the negative
    // number wraps to a large unsigned one, which is well defined.
    engine::Random random(static_cast<uint64_t>(-c.prize));
    const std::vector<int> decoys = Decoys(c.prize, *c.pool, random);
    // Must stop the test on failure, because the next lines index both decoys.
    ASSERT_EQ(decoys.size(), 2u);
    const bool inOrder = c.choices[0].contains(decoys[0]) && c.choices[1].contains(decoys[1]);
    const bool swapped = c.choices[0].contains(decoys[1]) && c.choices[1].contains(decoys[0]);
    EXPECT_TRUE(inOrder || swapped) << decoys[0] << ", " << decoys[1];
  }
}

TEST(MarryRules, TheDecoysComeInEitherOrderAndEveryUnmetCompanionCanBeShown) {
  std::set<std::vector<int>> orders;
  std::set<int> companions;
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    engine::Random random(seed);
    orders.insert(Decoys(9, {}, random));
    // Goes on with the generator the first draw has already advanced. The prize's partner -101 is
    // negative, so the filter on values above zero keeps just the companion.
    const std::vector<int> consolation = Decoys(-102, {{20, 21, 22}, {}}, random);
    for (const int value : consolation)
      if (value > 0) companions.insert(value);
  }
  EXPECT_THAT(orders, UnorderedElementsAre(std::vector{-101, -102}, std::vector{-102, -101}));
  EXPECT_THAT(companions, UnorderedElementsAreArray({20, 21, 22}));
}

}  // namespace
}  // namespace game::marry
