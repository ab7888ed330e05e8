/*
 * Checks four containers that keep an order or a cached copy beside their main data. The two
 * cached ones hand out snapshots, which later changes to the container must not alter. The other
 * two combine positions with lookup by key or by value, so the tests mix both kinds of access and
 * then check the resulting order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "framework/collections/cached_dictionary.h"
#include "framework/collections/cached_list.h"
#include "framework/collections/key_list.h"
#include "framework/collections/list_hash_set.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::Pair;
using testing::UnorderedElementsAre;

TEST(CachedListTest, AWalkSeesTheListAsItWasWhenItBegan) {
  CachedList<std::string> list;
  for (const char* item : {"a", "b", "c"}) list.Add(item);
  std::string walked;
  // The walk runs over a snapshot, so item stays valid after its removal. The first round turns a,
  // b, c into b, c, a' and rebuilds the snapshot, yet the walk still goes on to b and c.
  for (const std::string& item : list) {
    list.Remove(item);
    list.Add(item + "'");
    list.ToArray();
    walked += item;
  }
  EXPECT_EQ(walked, "abc");
  EXPECT_THAT(list.ToArray().items(), ElementsAre("a'", "b'", "c'"));
}

TEST(CachedListTest, OnlyAChangeRebuildsTheSnapshot) {
  CachedList<int> list;
  for (int item : {1, 2, 3, 4}) list.Add(item);
  const Snapshot<int> before = list.ToArray();
  // Neither a removal that finds nothing nor one that throws counts as a change, so the earlier
  // snapshot still equals the current one.
  EXPECT_FALSE(list.Remove(9));
  EXPECT_THROW(list.RemoveAt(-1), std::out_of_range);
  EXPECT_TRUE(list.ToArray() == before);

  list.Set(0, 7);
  EXPECT_THAT(list.ToArray().items(), ElementsAre(7, 2, 3, 4));
  list.Sort(std::less());
  EXPECT_THAT(list.ToArray().items(), ElementsAre(2, 3, 4, 7));
  list.RemoveAt(1);
  EXPECT_THAT(list.ToArray().items(), ElementsAre(2, 4, 7));
  list.Clear();
  EXPECT_THAT(list.ToArray().items(), ElementsAre());
  EXPECT_THAT(before.items(), ElementsAre(1, 2, 3, 4));
}

TEST(CachedDictionaryTest, AChangeRebuildsBothSnapshots) {
  CachedDictionary<char, int> map(4);
  map.Add('a', 1);
  map.Add('b', 2);
  const auto pairs = map.ToArray();
  const auto values = map.Values();
  // Add refuses a key that is present and leaves both snapshots as they were; Set is the call that
  // overwrites.
  EXPECT_THROW(map.Add('a', 5), std::invalid_argument);
  EXPECT_FALSE(map.Remove('z'));
  EXPECT_TRUE(map.ToArray() == pairs && map.Values() == values);

  map.Set('a', 3);
  EXPECT_THAT(map.ToArray().items(), UnorderedElementsAre(Pair('a', 3), Pair('b', 2)));
  EXPECT_THAT(map.Values().items(), UnorderedElementsAre(3, 2));
  EXPECT_FALSE(map.ContainsValue(1));
  for (const auto& [key, value] : map) map.Remove(key);
  EXPECT_EQ(map.Count(), 0);
  EXPECT_EQ(map.TryGetValue('a'), nullptr);
}

TEST(KeyListTest, AddMovesAKeyToTheEndAndSetLeavesItInPlace) {
  KeyList<std::string, int> list(4);
  list.Add("a", 1);
  list.Add("b", 2);
  list.Add("c", 3);
  // Adding a again drops its old entry: a1 b2 c3 becomes b2 c3 a4. Set then changes b where it
  // stands, giving 5, 3, 4.
  list.Add("a", 4);
  list.Set("b", 5);
  EXPECT_THAT(list.ToList(), ElementsAre(5, 3, 4));
  EXPECT_EQ(list.IndexOf(4), 2);
  EXPECT_EQ(list.IndexOf(1), -1);

  // Sorting compares the values, not the keys: 3, 4, 5 puts the keys in the order c, a, b.
  list.Sort(std::less());
  EXPECT_THAT(list.Keys(), ElementsAre("c", "a", "b"));
  list.RemoveAt(0);
  EXPECT_THAT(list.ToList(), ElementsAre(4, 5));
  EXPECT_EQ(list.TryGetValue("c"), nullptr);
}

TEST(ListHashSetTest, AddingRefusesDuplicatesAndSettingDoesNot) {
  ListHashSet<int> set;
  set.Add(3);
  set.AddRange(std::vector{1, 2, 2, 3});
  EXPECT_THAT(std::vector(set.begin(), set.end()), ElementsAre(3, 1, 2));
  // Set writes by position without looking for duplicates, so 3, 1, 2 becomes 3, 1, 3. Remove then
  // takes only the first 3.
  set.Set(2, 3);
  EXPECT_TRUE(set.Remove(3));
  EXPECT_THAT(std::vector(set.begin(), set.end()), ElementsAre(1, 3));
  EXPECT_THROW(set.RemoveAt(2), std::out_of_range);
}

}  // namespace
}  // namespace game
