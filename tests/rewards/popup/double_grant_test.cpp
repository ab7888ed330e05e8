/*
 * Checks that the extra part of a doubled reward is added to the player's counters and reported to
 * the server, one request for each grant. The counters start from known values, so 5 tips and an
 * extra of 15 must end at 20. Settle comes before the checks, so that counters and requests are
 * read after the work is done.
 */
#include "rewards/popup/double_grant.h"

#include <set>
#include <string>

#include "data/progress/progress_test.h"

namespace game {
namespace {

class DoubleGrantTest : public test::ProgressTest {};

TEST_F(DoubleGrantTest, GrantsTheExtraOfCountedKindsAndReportsIt) {
  player().uid = 42;
  player().tipCnt = 5;
  player().energy = 10;
  player().diamond = 1;
  EXPECT_TRUE(GrantDoubleExtra(ItemType::Tip, 15));
  EXPECT_TRUE(GrantDoubleExtra(ItemType::Energy, 4));
  EXPECT_TRUE(GrantDoubleExtra(ItemType::Diamond, 20));
  Settle();
  EXPECT_EQ(player().tipCnt, 20);
  EXPECT_EQ(player().energy, 14);
  EXPECT_EQ(player().diamond, 21);

  const auto sent = server.Sent("game/welfare/got-free-reward");
  ASSERT_EQ(sent.size(), 3u);
  // Compared without regard to order, while a report sent twice would still show as a second
  // element.
  std::multiset<std::string> reports;
  for (const auto& fields : sent) {
    EXPECT_EQ(fields.value("uid", ""), "42");
    EXPECT_EQ(fields.value("isVideo", ""), "False");
    reports.insert(fields.value("type", "") + "=" + fields.value("num", ""));
  }
  EXPECT_THAT(reports, testing::UnorderedElementsAre("tipCnt=15", "energy=4", "diamond=20"));
}

TEST_F(DoubleGrantTest, LeavesKindsItDoesNotOwnAlone) {
  for (auto type : {ItemType::Wife, ItemType::Dress, ItemType::IdiomWord, ItemType::FortuneGod})
    EXPECT_FALSE(GrantDoubleExtra(type, 3));
  Settle();
  EXPECT_TRUE(server.Sent("game/welfare/got-free-reward").empty());
}

}  // namespace
}  // namespace game
