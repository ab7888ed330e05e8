/*
 * Checks the queue that gives the popup its entries one at a time, and the rules for what a double
 * is worth. Entries go in singly or as a list and come out in the same order, without the counted
 * kinds that have nothing to give and with the double offer removed from kinds that may not have
 * one. The queue is a shared instance, so each test takes out everything it puts in.
 */
#include "rewards/popup/reward_queue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/engine_test.h"

namespace game {
namespace {

ItemReceiveData Entry(ItemType type, int count, bool showDouble = false) {
  return ItemReceiveData{.node = ItemNode::ParseOneItem(type, count), .showDouble = showDouble};
}

class RewardQueueTest : public test::EngineTest {
 protected:
  RewardQueue& queue = RewardQueue::Instance();

  // Takes entries until Next returns nothing, which also leaves the shared queue empty for
  // whatever runs next.
  std::vector<int> Drain() {
    std::vector<int> counts;
    while (auto taken = queue.Next()) counts.push_back(taken->entry.node.count);
    return counts;
  }
};

TEST(ItemNodeTest, TakesTheNameOfItsKindAndKnowsUnlimitedCounts) {
  EXPECT_EQ(ItemNode::ParseOneItem(ItemType::Tip, 5).name, "提示");
  EXPECT_EQ(ItemNode::ParseOneItem(ItemType::Diamond, 5).name, "元宝");
  EXPECT_EQ(ItemNode::ParseOneItem(ItemType::FortuneGod, 1).name, "");
  // The limit is inclusive: 99999 is still an ordinary count, and 100000 is the first that is
  // treated as unlimited.
  EXPECT_FALSE(ItemNode::ParseOneItem(ItemType::Energy, 99999).isInfinite());
  EXPECT_TRUE(ItemNode::ParseOneItem(ItemType::Energy, 100000).isInfinite());
}

TEST_F(RewardQueueTest, ShowsEntriesInTheOrderTheyCameAndSkipsEmptyCountedOnes) {
  queue.Add(Entry(ItemType::Tip, 5));
  // Of the six entries added in three calls, the energy and the diamond of 0 disappear and the
  // other four keep their order across the calls.
  queue.Add({Entry(ItemType::Energy, 0), Entry(ItemType::Wife, 3), Entry(ItemType::Diamond, 0)});
  queue.Add({Entry(ItemType::IdiomWord, 0), Entry(ItemType::Diamond, 7)});
  // A chip index of 0 is not a counted kind: the popup, not the queue, judges it.
  EXPECT_THAT(Drain(), testing::ElementsAre(5, 3, 0, 7));
  EXPECT_TRUE(queue.Empty());
}

TEST_F(RewardQueueTest, AQueueOfOnlyEmptyEntriesEndsAtOnce) {
  queue.Add({Entry(ItemType::Energy, 0), Entry(ItemType::Tip, 0)});
  // Next passes over empty entries by itself, so a caller can take a missing value as the end of
  // the queue and need not try again.
  EXPECT_FALSE(queue.Next().has_value());
  EXPECT_TRUE(queue.Empty());
}

TEST_F(RewardQueueTest, EveryTakenEntryHasItsOwnSerial) {
  queue.Add({Entry(ItemType::Tip, 1), Entry(ItemType::Tip, 0), Entry(ItemType::Tip, 2)});
  const auto first = queue.Next();
  const auto second = queue.Next();
  ASSERT_TRUE(first && second);
  // Only the difference is checked. An empty entry lies between these two, and nothing here
  // promises that serials follow each other without a gap.
  EXPECT_NE(first->serial, second->serial);
}

// The flag may change on its way through the queue: asked is what the caller sets and offered is
// what the taker finds. A dress keeps its offer although it is not among the kinds with an extra
// grant, so the two rules must not be merged.
TEST_F(RewardQueueTest, NeverDoublesAWifeOrTheFortuneGod) {
  struct Case {
    ItemType type;
    bool asked;
    bool offered;
  };
  for (const auto& [type, asked, offered] :
       {Case{ItemType::Tip, true, true}, Case{ItemType::Tip, false, false}, Case{ItemType::Wife, true, false},
        Case{ItemType::FortuneGod, true, false}, Case{ItemType::Dress, true, true}}) {
    queue.Add(Entry(type, 1, asked));
    const auto taken = queue.Next();
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->entry.showDouble, offered) << static_cast<int>(type);
  }
}

TEST(RewardQueueRulesTest, ADoubleAddsOnceMoreOrThreeTimesMoreForAMember) {
  // The extra is the count times the factor less one, as the first share is not part of it: 5 * (2
  // - 1) = 5 for a player and 5 * (4 - 1) = 15 for a member.
  EXPECT_EQ(RewardQueue::ExtraOfDouble(5, false), 5);
  EXPECT_EQ(RewardQueue::ExtraOfDouble(5, true), 15);
  EXPECT_EQ(RewardQueue::DoubleFactor(false), 2);
  EXPECT_EQ(RewardQueue::DoubleFactor(true), 4);
  for (auto type : {ItemType::Tip, ItemType::Energy, ItemType::Diamond})
    EXPECT_TRUE(RewardQueue::HasExtraGrant(type));
  for (auto type : {ItemType::Wife, ItemType::Dress, ItemType::IdiomWord, ItemType::FortuneGod})
    EXPECT_FALSE(RewardQueue::HasExtraGrant(type));
}

}  // namespace
}  // namespace game
