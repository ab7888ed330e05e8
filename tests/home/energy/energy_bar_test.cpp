/*
 * Checks the energy bar by running the game, opening the dialog that carries it and reading its
 * labels after played time. Two counts matter: the stored one in the player's data and the one the
 * bar shows, which moves by events from the shared hub. Player data, tuning and links are
 * singletons, so a test sets them before the bar opens if it checks how the bar starts.
 */
#include "data/red_dot_mgr.h"
#include "energy_fixture.h"
#include "home/energy/energy_links.h"

namespace game {
namespace {

using EnergyBarTest = EnergyScreenTest;

TEST_F(EnergyBarTest, TheBarCountsDownFromTwentyMinutesAndShowsTheRefill) {
  player().energy = 0;
  player().lastUEnergyT = TimeUtil::ServerTime();
  OpenBar();
  EXPECT_EQ(Text("cntLabel"), "0");
  EXPECT_EQ(Text("timeLabel"), "20:00");
  Snap("energy_dialog");

  // It refreshes once a second, so it may lag by that much.
  driver.Wait(61);
  EXPECT_NEAR(Remaining(), 1200 - 61, 1);
  // 61 + 1140 = 1201 seconds after the stamp, one past the 1200 of a period: one point is in and
  // 1199 seconds are left of the next.
  driver.Wait(19 * 60);
  EXPECT_EQ(player().energy, 1) << "the player's data refills";
  EXPECT_EQ(Text("cntLabel"), "1");
  EXPECT_NEAR(Remaining(), 1200 - 1, 1) << "the next period has begun";

  player().membership = TimeUtil::ServerTime() + 3600;
  driver.Wait(1.5);
  EXPECT_NEAR(Remaining(), 600 - 2, 1) << "a member's point takes ten minutes";

  player().energy = online().maxE;
  Events().OnEnergyChanged.Raise(0);
  driver.Frames();
  EXPECT_EQ(Text("timeLabel"), "已满");
}

TEST_F(EnergyBarTest, QueuedChangesApplyOnTheNextFrameWithinZeroAndTheStoredCount) {
  struct Case {
    int shown, stored;
    std::vector<int> deltas;
    int expected;
  };
  // Changes add up and are then held between zero and the stored count: 9 + 5 stops at 10, 2 - 5
  // at 0. A zero among them takes the stored count outright, so 3 with {1, 0} ends at 7, not 4.
  const Case cases[] = {
      {3, 5, {1, 1}, 5}, {3, 7, {1}, 4}, {3, 7, {1, 0}, 7}, {9, 10, {5}, 10}, {2, 10, {-5}, 0}, {3, 2, {}, 3},
  };
  EnergyBar& bar = OpenBar();
  for (const Case& c : cases) {
    player().energy = c.stored;
    bar.energy = c.shown;
    for (int delta : c.deltas) Events().OnEnergyChanged.Raise(delta);
    EXPECT_EQ(bar.energy, c.shown) << "nothing before the next frame";
    driver.Frames();
    EXPECT_EQ(bar.energy, c.expected) << c.shown << " shown, " << c.stored << " stored";
    // The last row raises nothing, so the label need not match a count written straight into the
    // bar.
    if (!c.deltas.empty()) EXPECT_EQ(Text("cntLabel"), std::to_string(c.expected));
  }
}

TEST_F(EnergyBarTest, TheResumeSyncHoldsTheChangesAndAResyncDropsThem) {
  player().energy = 5;
  EnergyBar& bar = OpenBar();
  Events().OnApplicationFocusSync.Raise(true);
  Events().OnEnergyChanged.Raise(-2);
  driver.Wait(2);
  EXPECT_EQ(bar.energy, 5);
  Events().OnApplicationFocusSync.Raise(false);
  driver.Frames();
  EXPECT_EQ(bar.energy, 3);

  Events().OnApplicationFocusSync.Raise(true);
  Events().OnEnergyChanged.Raise(-2);
  player().energy = 6;
  // The label shows the stored 6 at once, without a frame; had the held -2 survived, the bar would
  // fall to 4.
  Events().OnResyncFromServer.Raise();
  EXPECT_EQ(Text("cntLabel"), "6");
  Events().OnApplicationFocusSync.Raise(false);
  driver.Frames(3);
  EXPECT_EQ(bar.energy, 6) << "the dropped change stays dropped";
}

TEST_F(EnergyBarTest, InfiniteEnergyShowsItsSignAndAFutureStampAFullPeriod) {
  player().energy = 100000;
  OpenBar();
  EXPECT_FALSE(Shown("cntLabel"));
  EXPECT_TRUE(Shown("imgInfinite"));
  EXPECT_EQ(Text("timeLabel"), "已满");
  Find("GetCoinDialog").Destroy();

  player().energy = 2;
  const int64_t stamp = TimeUtil::ServerTime() + 5000;
  // Taken literally, this stamp would leave 5000 + 1200 seconds.
  player().lastUEnergyT = stamp;
  OpenBar();
  EXPECT_TRUE(Shown("cntLabel") && !Shown("imgInfinite"));
  EXPECT_EQ(Text("timeLabel"), "20:00");
  EXPECT_EQ(player().lastUEnergyT, stamp) << "the stamp is only shown differently";
  EXPECT_TRUE(Logged("下次回复体力的时间超过了现在的时间"));
}

TEST_F(EnergyBarTest, TheMembershipButtonFollowsTheServersSwitchAndOpensTheLifetimeOffer) {
  online().openMemberIAP = "false";
  RedDotMgr::Instance().Set(RedDotType::VIP, 1);
  OpenBar();
  EXPECT_FALSE(Shown("btnVIP"));
  EXPECT_EQ(Find("imgBg").size().x, 220);
  EXPECT_EQ(RedDotMgr::Instance().Get(RedDotType::VIP), 0) << "no badge for what cannot be bought";
  Find("GetCoinDialog").Destroy();

  int offers = 0;
  EnergyLinks::Instance().showLifeMembership = [&offers]() -> Task<> {
    ++offers;
    co_return;
  };
  online().openMemberIAP = "true";
  RedDotMgr::Instance().Set(RedDotType::VIP, 1);
  OpenBar();
  EXPECT_TRUE(Shown("btnVIP"));
  EXPECT_EQ(Find("imgBg").size().x, 255);
  EXPECT_EQ(RedDotMgr::Instance().Get(RedDotType::VIP), 1);
  Snap("energy_dialog_membership");
  driver.Tap("btnVIP");
  EXPECT_EQ(offers, 1);
  // The link holds a reference to the local counter, so it is cleared before the counter goes.
  EnergyLinks::Instance() = {};
}

}  // namespace
}  // namespace game
