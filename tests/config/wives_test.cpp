/*
 * Checks the weighted draw of the next companion by drawing 2000 times and comparing the tallies
 * with the expected shares. The fixture replaces the companion table with a few known weights, and
 * each test sets the player level, which decides who is open, and passes in the ids already owned.
 */
#include "config_test.h"

namespace test {
namespace {

using game::ConfWifeInfo;

// The weights are 10, 30 and 60, so they total 100 and read as per cent. Companion 5 is open but
// weighs 0, and 4 has no row because it is the fallback id.
class ConfigWivesTest : public ConfigTest {
 protected:
  // Companions 1 to 3 open from level 1, 10 and 50.
  ConfigWivesTest() {
    *config.confWifeInfo.Value = {{1, ConfWifeInfo{.id = 1, .openlevel = 1, .pro = 10}},
                                  {2, ConfWifeInfo{.id = 2, .openlevel = 10, .pro = 30}},
                                  {3, ConfWifeInfo{.id = 3, .openlevel = 50, .pro = 60}},
                                  {5, ConfWifeInfo{.id = 5, .openlevel = 1, .pro = 0}}};
  }

  // The tally holds only ids that came up, so its size is the number of different results.
  std::map<int, int> Draws(const std::vector<int>& owned, int times = 2000) {
    std::map<int, int> counts;
    for (int i = 0; i < times; ++i) ++counts[config.GetNextWifeId(owned)];
    return counts;
  }
};

TEST_F(ConfigWivesTest, TheDrawFollowsTheWeightsOfThoseOpen) {
  host->playerLevel = 60;
  const auto counts = Draws({});
  EXPECT_EQ(config.wifeTotalWeight, 100);
  EXPECT_FALSE(counts.contains(5)) << "weight 0 is never drawn";
  // The expected counts treat a draw as 0 to 99: 0 to 10 goes to companion 1, 11 to 40 to 2 and 41
  // to 99 to 3. That is 11, 30 and 59 in 100, or 220, 600 and 1180 of 2000.
  EXPECT_NEAR(counts.at(1), 220, 60);
  EXPECT_NEAR(counts.at(2), 600, 90);
  EXPECT_NEAR(counts.at(3), 1180, 90);
  EXPECT_FALSE(counts.contains(4));
}

TEST_F(ConfigWivesTest, TheWeightOfThoseNotYetOpenFallsToTheFallback) {
  host->playerLevel = 1;
  const auto counts = Draws({});
  ASSERT_EQ(counts.size(), 2u);
  // A draw of 0 to 10 out of 100 lands on the first.
  EXPECT_NEAR(counts.at(1), 220, 60);
  // The total stays 100 although only 10 of it is open, so draws of 11 to 99 find nobody: 89 in
  // 100, or 1780.
  EXPECT_NEAR(counts.at(4), 1780, 60);
}

TEST_F(ConfigWivesTest, OneAlreadyOwnedBecomesAConsolation) {
  host->playerLevel = 1;
  const auto counts = Draws({1, 4});
  ASSERT_EQ(counts.size(), 2u);
  // Each result is owned here, so each becomes a consolation: -101 about seven times in ten and
  // -102 about three.
  EXPECT_NEAR(counts.at(-101), 1400, 90);
  EXPECT_NEAR(counts.at(-102), 600, 90);
  host->playerLevel = 60;
  const auto some = Draws({3});
  // Only draws that land on 3 are converted, so the two consolations together take its 1180.
  EXPECT_NEAR(some.at(-101) + some.at(-102), 1180, 90);
  EXPECT_GT(some.at(1), 0);
}

TEST_F(ConfigWivesTest, AnEmptyTableDrawsTheFallback) {
  config.confWifeInfo.Value->clear();
  EXPECT_EQ(config.GetNextWifeId({}), 4);
  EXPECT_EQ(config.wifeTotalWeight, 0);
}

}  // namespace
}  // namespace test
