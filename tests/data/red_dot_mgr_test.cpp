/*
 * Exercises the manager behind the red badges, which holds a number for each kind and, for some
 * kinds, a list of items that takes the place of that number. Every change goes both to the
 * listeners of Changed and to the preferences, so the tests compare three things: the value read
 * back, the stored JSON and the sequence of events. The menu's badge is derived from four mode
 * badges and follows whenever one of them changes.
 */
#include "data/red_dot_mgr.h"

#include "data/data_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RedDotMgrTest : public test::DataTest {
 protected:
  RedDotMgrTest() {
    // Records the kinds in the order they are announced; the owner ties the listener to the
    // fixture.
    RedDotMgr::Instance().Changed.Add(&owner, [this](RedDotType type) { changed.push_back(type); });
  }

  static RedDotMgr& badges() { return RedDotMgr::Instance(); }
  std::string Stored(const char* key) { return prefs().GetString(key, "absent"); }

  std::vector<RedDotType> changed;
  engine::Object owner;
};

TEST_F(RedDotMgrTest, AModeBadgeAlsoSetsTheMenuToTheSumOfTheFour) {
  // A bool is accepted as a count, with true stored as 1. The mode is announced before the menu,
  // whose sum follows from it.
  badges().Set(RedDotType::NewJudge, true);
  EXPECT_EQ(Stored("redDot"), R"({"Menu":1,"NewJudge":1})");
  EXPECT_THAT(changed, ElementsAre(RedDotType::NewJudge, RedDotType::Menu));
  badges().Set(RedDotType::PoemGame, 2);
  badges().Add(RedDotType::IdiomChain, 3);
  badges().Set(RedDotType::NewChallenge, 4);
  badges().Set(RedDotType::Shop, 5);
  // The sum is 1 + 2 + 3 + 4 = 10. The shop's 5 is left out because it isn't one of the four
  // modes.
  EXPECT_EQ(badges().Get(RedDotType::Menu), 10);
  for (const RedDotType mode :
       {RedDotType::NewJudge, RedDotType::PoemGame, RedDotType::IdiomChain, RedDotType::NewChallenge}) {
    badges().Clear(mode);
  }
  EXPECT_EQ(badges().Get(RedDotType::Menu), 0);
  // Cleared kinds leave the store altogether instead of staying as zeros, and so does the menu
  // once its sum is 0.
  EXPECT_EQ(Stored("redDot"), R"({"Shop":5})");
  // The sum stops at the limit instead of overflowing.
  badges().Set(RedDotType::NewJudge, std::numeric_limits<int>::max());
  badges().Set(RedDotType::PoemGame, 1);
  EXPECT_EQ(badges().Get(RedDotType::Menu), std::numeric_limits<int>::max());
}

TEST_F(RedDotMgrTest, CountersNeverStayAtZeroOrBelowByAddingButMayBeSetThere) {
  badges().Add(RedDotType::GetStoryChip, 1);
  badges().Add(RedDotType::GetStoryChip, 1);
  EXPECT_EQ(badges().Get(RedDotType::GetStoryChip), 2);
  // Using 5 of 2 would give -3; the counter ends at 0 and its entry is dropped from the store.
  badges().Use(RedDotType::GetStoryChip, 5);
  EXPECT_EQ(badges().Get(RedDotType::GetStoryChip), 0);
  EXPECT_EQ(Stored("redDot"), "{}");
  // Set takes the value as it is, so a negative count is kept here, unlike with Use above.
  badges().Set(RedDotType::Festival, -3);
  EXPECT_EQ(badges().Get(RedDotType::Festival), -3);
  badges().Set(RedDotType::Festival, std::numeric_limits<int>::max());
  // Adding to the largest int must stay there; a wrapped sum would turn negative and put out the
  // badge.
  badges().Add(RedDotType::Festival, 1);
  EXPECT_EQ(badges().Get(RedDotType::Festival), std::numeric_limits<int>::max());
}

TEST_F(RedDotMgrTest, AnItemListCountsItsItems) {
  badges().Set(RedDotType::AddIdiom, 7);
  // From the first item on, the length of the list hides the counter of 7. Repeated items count
  // separately, giving 2.
  badges().AddInfo(RedDotType::AddIdiom, "一心一意");
  badges().AddInfo(RedDotType::AddIdiom, "一心一意");
  EXPECT_EQ(badges().Get(RedDotType::AddIdiom), 2);
  EXPECT_EQ(Stored("redDotInof"), R"({"AddIdiom":["一心一意","一心一意"]})");
  changed.clear();
  // Neither an item missing from the list nor a kind that has no list is a change, so no event may
  // follow.
  badges().UseInfo(RedDotType::AddIdiom, "画蛇添足");
  badges().UseInfo(RedDotType::Dress, "画蛇添足");
  EXPECT_THAT(changed, IsEmpty());
  // Each call takes out one occurrence. When the second empties the list, its entry disappears
  // from the store and the counter of 7 shows again.
  badges().UseInfo(RedDotType::AddIdiom, "一心一意");
  badges().UseInfo(RedDotType::AddIdiom, "一心一意");
  EXPECT_THAT(changed, ElementsAre(RedDotType::AddIdiom, RedDotType::AddIdiom));
  EXPECT_EQ(Stored("redDotInof"), "{}");
  EXPECT_EQ(badges().Get(RedDotType::AddIdiom), 7);
  badges().SetInfo(RedDotType::AddIdiom, std::vector<std::string>{"守株待兔"});
  EXPECT_EQ(badges().Get(RedDotType::AddIdiom), 1);
  // No value means there is no list, which brings the counter back.
  badges().SetInfo(RedDotType::AddIdiom, std::nullopt);
  EXPECT_EQ(badges().Get(RedDotType::AddIdiom), 7);
  // Adding counts from the counter, not from the list.
  badges().Clear(RedDotType::AddIdiom);
  badges().SetInfo(RedDotType::AddIdiom, std::vector<std::string>{"守株待兔", "画蛇添足"});
  // The list holds two items, but the counter was cleared, so adding 1 makes it 1 and not 3. That
  // becomes visible when the list is taken away.
  badges().Add(RedDotType::AddIdiom, 1);
  badges().SetInfo(RedDotType::AddIdiom, std::nullopt);
  EXPECT_EQ(badges().Get(RedDotType::AddIdiom), 1);
}

TEST_F(RedDotMgrTest, TheBadgesOutliveTheRun) {
  badges().Set(RedDotType::VIP, 1);
  badges().AddInfo(RedDotType::AddIdiom, "一心一意");
  Relaunch();
  EXPECT_EQ(badges().Get(RedDotType::VIP), 1);
  EXPECT_EQ(badges().Get(RedDotType::AddIdiom), 1);
}

TEST_F(RedDotMgrTest, AnUnreadableStoreKeepsWhatCameBeforeTheFault) {
  // Entries are read in the order of the text. VIP is taken, the wrong type of Shop stops the
  // reading, and Dress is lost although its own value is fine.
  prefs().SetString("redDot", R"({"VIP":2,"Shop":"many","Dress":1})");
  // A broken list store leaves the lists empty without affecting the counters, which are under
  // their own key.
  prefs().SetString("redDotInof", "[");
  Relaunch();
  EXPECT_EQ(badges().Get(RedDotType::VIP), 2);
  EXPECT_EQ(badges().Get(RedDotType::Shop), 0);
  EXPECT_EQ(badges().Get(RedDotType::Dress), 0);
  EXPECT_THAT(badges().redDotInfos(), IsEmpty());
}

// These names are also the keys of the stored JSON, so changing one would orphan the value a
// player has saved under it.
TEST_F(RedDotMgrTest, EveryKindHasItsName) {
  EXPECT_EQ(NameOf(RedDotType::AddIdiom), "AddIdiom");
  EXPECT_EQ(NameOf(RedDotType::Dress), "Dress");
  EXPECT_EQ(NameOf(RedDotType::Menu), "Menu");
  EXPECT_EQ(NameOf(RedDotType::Festival), "Festival");
}

}  // namespace
}  // namespace game
