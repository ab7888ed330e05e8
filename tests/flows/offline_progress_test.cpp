/*
 * Plays offline progress on one device, lets the server come back, then starts a second device to
 * see that the progress arrived. Both devices share the server but not the data folder, so the
 * order matters: the first must have pushed before the second starts.
 */
#include "data/init_mark.h"
#include "data/player_data.h"
#include "data/sync_local.h"
#include "flows/local_server_fixture.h"

namespace game {
namespace {

// Two devices of one account, taking turns with one server.
class OfflineProgress : public test::LocalServerTest {
 protected:
  static PlayerData& player() { return PlayerData::Instance(); }

  ::test::TempFolder secondDevice;
};

TEST_F(OfflineProgress, ReachesTheServerWhenItReturnsAndASecondDevicePullsIt) {
  // With times at 0 the outage lasts until ClearScripts.
  server.Script({.kind = sandbox::Outcome::Kind::Outage, .times = 0});
  StartDevice(dataFolder.path());
  driver.Wait(3);
  ASSERT_FALSE(InitMark::Instance().hasNetwork);
  ASSERT_EQ(player().uid, 0);

  // Passing round 1 moves the player to level 2, the value both devices must show later.
  player().PassRound(1, 0);
  player().AddDiamond(30);
  EXPECT_EQ(player().RecordIdiom("一心一意"), std::nullopt);
  driver.Wait(1);
  EXPECT_TRUE(SyncLocal::DataChanged()) << "saved while offline, so the next login pushes";

  server.ClearScripts();
  ASSERT_TRUE(driver.WaitFor([] { return player().uid != 0; }, 20)) << "it logs in once the server answers";
  driver.Wait(2);
  EXPECT_EQ(player().level, 2) << "the pull did not take the level back";
  EXPECT_EQ(player().diamond, 30);
  EXPECT_FALSE(SyncLocal::DataChanged());
  EXPECT_TRUE(SyncLocal::Record().empty()) << "the queued idiom went out";

  // This folder holds no progress, so what is read below came from the server.
  StartDevice(secondDevice.path());
  ASSERT_TRUE(driver.WaitFor([] { return player().uid != 0; }, 20));
  driver.Wait(2);
  EXPECT_EQ(player().level, 2);
  EXPECT_EQ(player().diamond, 30);
  EXPECT_TRUE(player().IsIdiomRecorded("一心一意"));
  EXPECT_EQ(TakeFailures(), 0);
}

}  // namespace
}  // namespace game
