#include "data/init_mark.h"
#include "data/player_data.h"
#include "flows/local_server_fixture.h"
#include "modes/judge/state/judge_data.h"
#include "sandbox/rules/econf.h"

namespace game {
namespace {

// A judge game won offline, as the device reports it to the real local server through its logins.
class JudgeOfflineWin : public test::LocalServerTest {
 protected:
  void StartDevice() { LocalServerTest::StartDevice(dataFolder.path()); }
  // Plays frames until the task has ended, and answers its result.
  template <class T>
  T Await(const engine::Task<T>& task) {
    EXPECT_TRUE(driver.WaitFor([&] { return !task.pending(); })) << "the task never ended";
    return task.result();
  }

  static PlayerData& player() { return PlayerData::Instance(); }
  static JudgeData& judge() { return JudgeData::Ins(); }
};

TEST_F(JudgeOfflineWin, IsCreditedOnceWhenTheNetworkReturnsAndNotAgainAtTheNextLogin) {
  StartDevice();
  ASSERT_TRUE(driver.WaitFor([] { return player().uid != 0; }, 20));
  driver.Wait(2);
  EXPECT_EQ(judge().RemainChances, 3) << "the login's record";
  const int diamonds = player().diamond;

  server.Script({.kind = sandbox::Outcome::Kind::Outage, .times = 0});
  InitMark::Instance().hasNetwork = false;
  ASSERT_TRUE(Await(judge().startGame()));
  judge().CorrectCnt = JudgeData::kQuestionCount;
  EXPECT_EQ(Await(judge().finishGame(true, 60)), -1);
  EXPECT_EQ(judge().LocalPassedCount, 1);
  EXPECT_EQ(judge().RemainChances, 2);
  driver.Wait(1);

  server.ClearScripts();
  StartDevice();
  ASSERT_TRUE(driver.WaitFor([] { return player().uid != 0; }, 20)) << "it logs in once the server answers";
  driver.Wait(2);
  // The companion confirms the player's real name on the first run, which the server pays in ingots; the
  // device reads them only now, so the push of its older count keeps them as well.
  const int paid = diamonds + 20 + (InitMark::Instance().isRealName ? sandbox::kRealNameIngots : 0);
  EXPECT_EQ(player().diamond, paid) << "the offline win is paid from the push";
  EXPECT_EQ(judge().LocalPassedCount, 1) << "the login's record: one win, paid";
  EXPECT_EQ(judge().RemainChances, 2) << "the game spent offline stays spent";

  StartDevice();
  ASSERT_TRUE(driver.WaitFor([] { return player().uid != 0; }, 20));
  driver.Wait(2);
  EXPECT_EQ(player().diamond, paid) << "and only once";
  EXPECT_EQ(TakeFailures(), 0);
}

}  // namespace
}  // namespace game
