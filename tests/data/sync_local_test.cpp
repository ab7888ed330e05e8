/*
 * Covers the local record of changes that still have to reach the server: a stored flag with a
 * gate that can block it, queues of added and removed idioms, idioms already reported, and the
 * clock difference. The last test covers the field and list types that raise the flag when edited.
 * The fixture counts the event that goes with the flag, so tests can tell a real mark from a
 * skipped one. Relaunch shows what lives in the preferences and what only in memory.
 */
#include "data/sync_local.h"

#include <nlohmann/json.hpp>

#include "data/data_test.h"
#include "data/record_change.h"
#include "framework/events/game_global.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SyncLocalTest : public test::DataTest {
 protected:
  SyncLocalTest() {
    // Counts announcements, not calls; tests set it back to 0 where only the next step matters.
    game::Events().OnLocalDataChanged.Add(&owner, [this] { ++raised; });
  }

  std::string Stored(const char* key) { return prefs().GetString(key, "absent"); }

  int raised = 0;
  engine::Object owner;
};

TEST_F(SyncLocalTest, TheFlagIsStoredAndOnlyTrueIsAnnounced) {
  EXPECT_FALSE(SyncLocal::DataChanged());
  SyncLocal::SetDataChanged(true);
  EXPECT_EQ(prefs().GetInt("data_changed", -1), 1);
  EXPECT_EQ(raised, 1);
  // Lowering the flag is stored as well, but the count stays at 1, as listeners are told only that
  // something needs saving.
  SyncLocal::SetDataChanged(false);
  EXPECT_EQ(prefs().GetInt("data_changed", -1), 0);
  EXPECT_EQ(raised, 1);
  EXPECT_TRUE(Logged("data changed fire"));
}

TEST_F(SyncLocalTest, AClosedGateStoresNeitherTrueNorFalse) {
  SyncLocal::SetDataChanged(true);
  {
    // The gate is closed for the lifetime of this object, which is why it has a block of its own.
    // While it is closed the flag keeps its earlier value of true.
    const SyncLocal::ClosedGate gate;
    SyncLocal::SetDataChanged(false);
    EXPECT_TRUE(SyncLocal::DataChanged());
    raised = 0;
    SyncLocal::SetDataChanged(true);
    EXPECT_EQ(raised, 0);
  }
  EXPECT_TRUE(SyncLocal::dataChangeOpen());
  // Shows that the block did not just reopen the gate in name: storing works again.
  SyncLocal::SetDataChanged(false);
  EXPECT_FALSE(SyncLocal::DataChanged());
}

TEST_F(SyncLocalTest, TheGateOpensAgainWhenWhatRunsBehindItThrows) {
  // The exception leaves the block early, and the gate's destructor must open it during unwinding.
  // Otherwise no later change in this run would be marked.
  EXPECT_THROW(
      {
        const SyncLocal::ClosedGate gate;
        throw JsonError("level: expected a whole number");
      },
      JsonError);
  EXPECT_TRUE(SyncLocal::dataChangeOpen());
}

TEST_F(SyncLocalTest, ARestartedGameStartsWithAnOpenGate) {
  // Closed by hand here, with no object to reopen it, so only the restart can. The gate's state
  // must therefore not be stored.
  SyncLocal::SetDataChangeOpen(false);
  Relaunch();
  EXPECT_TRUE(SyncLocal::dataChangeOpen());
}

TEST_F(SyncLocalTest, AnIdiomAddedAndRemovedOfflineCancelsOut) {
  SyncLocal::RecordIdiom("画蛇添足");
  SyncLocal::RecordIdiom("一心一意");
  // The set is stored in byte order of its text, so the idiom recorded second comes first.
  EXPECT_EQ(Stored("recordIdiom"), R"(["一心一意","画蛇添足"])");
  SyncLocal::DelIdiom("画蛇添足");
  EXPECT_THAT(SyncLocal::Record(), ElementsAre("一心一意"));
  EXPECT_THAT(SyncLocal::Del(), IsEmpty());
  EXPECT_EQ(Stored("recordIdiom"), R"(["一心一意"])");
  // The removal cancelled a queued addition, so the queue of removals was not even written.
  EXPECT_EQ(Stored("delIdiom"), "absent");

  // The same in reverse: the queued removal is taken back and leaves an empty list, and the idiom
  // is not queued as an addition, since the server still has it.
  SyncLocal::DelIdiom("守株待兔");
  SyncLocal::RecordIdiom("守株待兔");
  EXPECT_EQ(Stored("delIdiom"), "[]");
  EXPECT_THAT(SyncLocal::Record(), ElementsAre("一心一意"));
}

TEST_F(SyncLocalTest, TheOfflineChangesOutliveTheRun) {
  SyncLocal::RecordIdiom("一心一意");
  SyncLocal::DelIdiom("守株待兔");
  EXPECT_TRUE(SyncLocal::AddReportIdioms("莫明其妙"));
  Relaunch();
  EXPECT_THAT(SyncLocal::Record(), ElementsAre("一心一意"));
  EXPECT_THAT(SyncLocal::Del(), ElementsAre("守株待兔"));
  EXPECT_THAT(SyncLocal::ReportIdioms(), ElementsAre("莫明其妙"));
}

TEST_F(SyncLocalTest, AnIdiomIsReportedOnce) {
  EXPECT_TRUE(SyncLocal::AddReportIdioms("莫明其妙"));
  // Deleting the key makes a write visible: the second report is refused from memory, and the key
  // stays absent because nothing is stored again.
  prefs().DeleteKey("reportIdioms");
  EXPECT_FALSE(SyncLocal::AddReportIdioms("莫明其妙"));
  EXPECT_EQ(Stored("reportIdioms"), "absent");
}

TEST_F(SyncLocalTest, UnreadableSetsStartEmpty) {
  // One store is valid JSON with items of the wrong type, the other is cut short. Both must give
  // an empty set and not an exception.
  prefs().SetString("recordIdiom", "[1,2]");
  prefs().SetString("delIdiom", "{");
  EXPECT_THAT(SyncLocal::Record(), IsEmpty());
  EXPECT_THAT(SyncLocal::Del(), IsEmpty());
}

TEST_F(SyncLocalTest, TheClockDifferenceIsKeptAsText) {
  SyncLocal::SetTimeDiff(-42);
  EXPECT_EQ(prefs().GetString("timeDiff"), "-42");
  // Text that is no number reads as 0. The new text takes effect at once, so the value comes from
  // the preferences at each call.
  prefs().SetString("timeDiff", "soon");
  EXPECT_EQ(SyncLocal::TimeDiff(), 0);
}

TEST_F(SyncLocalTest, RecordedFieldsAndListsMarkOnlyRealChanges) {
  RecordChangeField<int> field(3);
  // Assigning the value it already has is no change and must not mark the data for saving.
  field.SetValue(3);
  EXPECT_EQ(raised, 0);
  field.SetValue(4);
  EXPECT_EQ(field.Value(), 4);
  EXPECT_EQ(raised, 1);

  RecordChangeList<int> list;
  // The edits run in this order on one list, so each index depends on those before it. After
  // InsertRange the list is 9, 1, 2, 3, 8, 2; Remove then takes the first 2, and the later
  // removals leave 8, 2.
  const struct {
    const char* edit;
    std::function<void()> run;
    bool marks;
  } edits[] = {
      {"Add", [&] { list.Add(1); }, true},
      {"AddRange", [&] { list.AddRange(std::vector{2, 3, 2}); }, true},
      {"Insert", [&] { list.Insert(0, 9); }, true},
      {"InsertRange", [&] { list.InsertRange(4, std::vector{8}); }, true},
      {"Remove found", [&] { EXPECT_TRUE(list.Remove(2)); }, true},
      {"Remove missing", [&] { EXPECT_FALSE(list.Remove(7)); }, false},
      {"RemoveAll none", [&] { EXPECT_EQ(list.RemoveAll([](int i) { return i > 100; }), 0u); }, false},
      {"RemoveAll some", [&] { EXPECT_EQ(list.RemoveAll([](int i) { return i == 9; }), 1u); }, true},
      {"RemoveAt", [&] { list.RemoveAt(0); }, true},
      {"RemoveRange", [&] { list.RemoveRange(0, 1); }, true},
      {"plain", [&] { static_cast<std::vector<int>&>(list).push_back(5); }, false},
  };
  for (const auto& [edit, run, marks] : edits) {
    // Each marking edit raises the event once, even AddRange with its three items. An edit through
    // the plain vector changes the list without marking it.
    raised = 0;
    run();
    EXPECT_EQ(raised, marks ? 1 : 0) << edit;
  }
  EXPECT_THAT(list, ElementsAre(8, 2, 5));
  // The list has three items: a range of two from index 2 runs past the end, and 4 lies beyond the
  // last place for an insertion, which is 3.
  EXPECT_THROW(list.RemoveRange(2, 2), std::out_of_range);
  EXPECT_THROW(list.Insert(4, 1), std::out_of_range);
  const RecordChangeList<int> copy = list;
  // The copy holds the same items and still is not equal: comparison goes by identity, not by
  // content.
  EXPECT_FALSE(copy == list);
  EXPECT_TRUE(list == list);
}

}  // namespace
}  // namespace game
