/*
 * Checks the energy clock, which gives points back with time up to a cap of 8, and what spends,
 * gifts and membership do to it. UpdateEnergy turns the time since lastUEnergyT into points and
 * moves that mark on; UseEnergy restarts it only when the spend begins at the cap or above. Both
 * depend on the same mark, so the tests compare it as closely as the energy itself. Changes
 * announced through OnEnergyChanged are gathered in shown.
 */
#include <limits>

#include "data/init_mark.h"
#include "data/progress/progress_test.h"
#include "data/sync_local.h"
#include "framework/events/game_global.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class EnergyTest : public test::ProgressTest {
 protected:
  EnergyTest() {
    Events().OnEnergyChanged.Add(&owner, [this](int add) { shown.push_back(add); });
  }

  std::vector<int> shown;
  engine::Object owner;
};

TEST_F(EnergyTest, TimeRefillsWholePeriodsUpToTheCap) {
  struct Case {
    int energy;
    int64_t elapsed;
    bool member;
    int energyAfter;
    int64_t creditedAfter;  // From the old mark; -1 for "now".
  };
  // A point takes 1200 s, or 600 s for a member. With 3 points and 3700 s gone, three periods make
  // 6 and the mark moves by 3600. With 7 points, 5000 s reach the cap after one period, and the
  // rest is dropped by setting the mark to now.
  const Case cases[] = {
      {3, 3700, false, 6, 3600},  // 100 s carry over.
      {7, 5000, false, 8, -1},       {3, 1199, false, 3, 0},    {3, 600, true, 4, 600},
      {0, 100 * 1200, false, 8, -1}, {12, 5000, false, 12, -1},  // Above the cap by a reward: untouched, the
                                                                 // clock restarts.
  };
  for (const Case& c : cases) {
    player().energy = c.energy;
    player().membership = c.member ? ServerTime() + 60 : 0;
    const int64_t mark = ServerTime() - c.elapsed;
    player().lastUEnergyT = mark;
    shown.clear();
    player().UpdateEnergy();
    EXPECT_EQ(player().energy, c.energyAfter) << c.energy << " after " << c.elapsed;
    EXPECT_EQ(player().lastUEnergyT, c.creditedAfter < 0 ? ServerTime() : mark + c.creditedAfter)
        << c.energy << " after " << c.elapsed;
    if (c.energyAfter != c.energy && c.energy < 8) EXPECT_THAT(shown, ElementsAre(c.energyAfter - c.energy));
  }
}

TEST_F(EnergyTest, ANewPlayerIsFilledAndTheVirtualClockRefillsFromASpend) {
  // A mark of 0 stands for a player never credited before, who is filled from 2 to 8 at once.
  player().lastUEnergyT = 0;
  player().energy = 2;
  player().UpdateEnergy();
  EXPECT_EQ(player().energy, 8);
  ASSERT_TRUE(player().UseEnergy(1));
  EXPECT_EQ(player().lastUEnergyT, ServerTime()) << "a spend from the cap starts the clock";
  driver.Wait(1199);
  player().UpdateEnergy();
  EXPECT_EQ(player().energy, 7);
  driver.Wait(1);
  player().UpdateEnergy();
  EXPECT_EQ(player().energy, 8);
  EXPECT_THAT(shown, ElementsAre(6, -1, 1));
}

TEST_F(EnergyTest, TurningTheDeviceClockBackRefillsNothing) {
  player().energy = 8;
  player().UpdateEnergy();
  const auto back = clock.Now() - std::chrono::days(1);
  const auto real = clock.Now();
  // Full while the clock is a day behind, then two spent.
  clock.SetNow(back);
  player().UpdateEnergy();
  ASSERT_TRUE(player().UseEnergy(2));
  player().UpdateEnergy();
  EXPECT_EQ(player().energy, 6);
  // Set right again ten minutes later, too soon for a point.
  clock.SetNow(real + std::chrono::minutes(10));
  // Had the spend put the mark a day back, 86400 s and more, over 72 periods, would count here and
  // fill 6 up to 8. Only 600 of the needed 1200 s have passed.
  player().UpdateEnergy();
  EXPECT_EQ(player().energy, 6);
  driver.Wait(600);
  player().UpdateEnergy();
  EXPECT_EQ(player().energy, 7) << "twenty minutes after the spend";
}

TEST_F(EnergyTest, InfiniteEnergyStaysInfiniteAndIsNeverCapped) {
  // From 100000 up energy counts as infinite, so the cap of 8 is not applied, though the mark
  // still moves to now.
  player().energy = 100001;
  EXPECT_TRUE(player().IsEnergyInfinite());
  player().lastUEnergyT = ServerTime() - 86400;
  player().UpdateEnergy();
  EXPECT_EQ(player().energy, 100001);
  EXPECT_EQ(player().lastUEnergyT, ServerTime());
  // Spent like any other, as the server counts it.
  EXPECT_TRUE(player().UseEnergy(1));
  EXPECT_EQ(player().energy, 100000);
  EXPECT_TRUE(player().IsEnergyInfinite());
  player().energy = std::numeric_limits<int>::max() - 1;
  // The largest int less 1, plus 5, would overflow; the sum stops at the largest value instead.
  player().AddEnergy(5, false);
  EXPECT_EQ(player().energy, std::numeric_limits<int>::max());
  player().energy = 99999;
  EXPECT_FALSE(player().IsEnergyInfinite());
}

TEST_F(EnergyTest, ASpendNeedsEnoughAndOnlyFromTheCapRestartsTheClock) {
  player().energy = 1;
  player().lastUEnergyT = 5;
  // Cleared first, so that the flag shows which call changed the data: the refused spend must
  // leave it down.
  SyncLocal::SetDataChanged(false);
  EXPECT_FALSE(player().UseEnergy(2));
  EXPECT_EQ(player().energy, 1);
  EXPECT_FALSE(SyncLocal::DataChanged());
  EXPECT_TRUE(player().UseEnergy(1));
  EXPECT_EQ(player().lastUEnergyT, 5) << "below the cap the clock runs on";
  EXPECT_TRUE(SyncLocal::DataChanged());
  EXPECT_THAT(shown, ElementsAre(-1));
  player().energy = 9;
  EXPECT_TRUE(player().UseEnergy(1));
  EXPECT_EQ(player().lastUEnergyT, ServerTime());
}

TEST_F(EnergyTest, FreeEnergyIsReportedWithTheLoginId) {
  InitMark::Instance().userId = "android-7";
  player().energy = 2;
  EXPECT_EQ(player().GetFreeEnergy(3), 3);
  EXPECT_EQ(player().energy, 5);
  EXPECT_THAT(shown, IsEmpty());
  Settle();
  const auto sent = server.Sent("game/player/shareEnergy");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]["uid"], "android-7");
  EXPECT_EQ(sent[0]["method"], "2");

  SetOnline(false);
  // Offline the point is still added, but no report goes out, so the count of requests stays at 1.
  player().GetFreeEnergy(1);
  Settle();
  EXPECT_EQ(server.Sent("game/player/shareEnergy").size(), 1u);
  EXPECT_EQ(player().energy, 6);
}

TEST_F(EnergyTest, MembershipEndsStrictlyAfterTheServerTime) {
  // An end equal to the present second is already over; one second more still counts and halves
  // the period.
  player().membership = ServerTime();
  EXPECT_FALSE(player().IsVIP());
  EXPECT_EQ(player().GetEnergyRecoverT(), 1200);
  player().membership = ServerTime() + 1;
  EXPECT_TRUE(player().IsVIP());
  EXPECT_EQ(player().GetEnergyRecoverT(), 600);
  player().membership = 0;
  player().isForeverMember = true;
  EXPECT_TRUE(player().IsVIP());
  EXPECT_TRUE(player().isLifeVIP());
}

TEST_F(EnergyTest, TheShownIdIsTwiceTheUidAndMore) {
  player().uid = 0;
  EXPECT_EQ(player().GetFakeUid(), 0);
  player().uid = 1;
  EXPECT_EQ(player().GetFakeUid(), 10007);
  player().uid = std::numeric_limits<int>::max();
  // Widened before doubling: 2 times 2147483647 plus 10005 is 4294977299, more than an int holds.
  // A uid of 0 gets no offset.
  EXPECT_EQ(player().GetFakeUid(), int64_t{std::numeric_limits<int>::max()} * 2 + 10005);
  EXPECT_EQ(player().GetUidStr(), "2147483647");
}

}  // namespace
}  // namespace game
