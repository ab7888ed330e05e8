/*
 * Checks when NetworkManager sends its handshakes and what each outcome does to the online mark,
 * the server time, the listeners and the login. The fixture notes every network event in the order
 * heard, and the tests step virtual time to just before and just after a turn is due. Tests that
 * hold a reply back let virtual time run without waiting for the server.
 */
#include "net/network_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "data/init_mark.h"
#include "framework/events/game_global.h"
#include "framework/time/time_util.h"
#include "net/net_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using namespace std::chrono_literals;

// A task that is finished as soon as it runs, for a login callback that has nothing to wait for.
Task<> Nothing() { co_return; }

class NetworkManagerTest : public test::NetTest {
 protected:
  NetworkManagerTest() {
    Events().OnNetworkChanged.Add(&root(), [this](bool online) { heard.push_back(online); });
  }

  // The handshakes so far, once the one on its way has been answered and heard; the ping looks every 33 ms.
  size_t Handshakes() {
    EXPECT_TRUE(driver.WaitFor([] { return !HttpClient::Instance().IsBusy(); }));
    driver.Frames(3);
    return received().size();
  }

  // In seconds since the test began.
  void WaitUntil(double moment) {
    while (Time::Instance().real() - start_ < moment) driver.Frames();
  }

 private:
  // Moments are measured from here, so the frames that Handshakes plays do not shift the later
  // ones.
  double start_ = Time::Instance().real();

 protected:
  std::vector<bool> heard;
};

TEST_F(NetworkManagerTest, TheFirstGoodAnswerComesOnlineAndTakesTheServerTime) {
  Reply(R"({"errcode":0,"time":1700000500})");
  NetworkManager::Start();
  driver.Frames();
  EXPECT_TRUE(HttpClient::Instance().IsBusy()) << "the first handshake is due on the first frame";
  EXPECT_EQ(Handshakes(), 1u);
  EXPECT_EQ(received()[0].target.substr(0, 24), "/handshake?ver=2.1.0&opT");
  EXPECT_THAT(heard, ElementsAre(true));
  EXPECT_TRUE(InitMark::Instance().hasNetwork);
  EXPECT_TRUE(InitMark::Instance().syncLocal);
  EXPECT_NEAR(TimeUtil::ServerTime(), 1700000500, 1);

  // Online, the next comes 30 s after the first was due, and says nothing new.
  Reply("pong");
  // A second of the interval is already used up at the start, so the turn falls at 30 - 1 = 29 s,
  // between the two moments checked.
  WaitUntil(28.8);
  EXPECT_EQ(Handshakes(), 1u);
  WaitUntil(29.3);
  EXPECT_EQ(Handshakes(), 2u);
  EXPECT_THAT(heard, ElementsAre(true));
  // 1700000500 from the first answer plus the 29 seconds since.
  EXPECT_NEAR(TimeUtil::ServerTime(), 1700000529, 1) << "pong leaves the server time to run on";
}

TEST_F(NetworkManagerTest, EveryFailedHandshakeSaysOfflineAndTheNextFollowsFiveSecondsAfterTheLast) {
  // The time of 1 is far off on purpose: taking it from a failed answer would show at once in the
  // server time.
  Reply(R"({"errcode":500,"time":1})");
  NetworkManager::Start();
  driver.Frames();
  EXPECT_EQ(Handshakes(), 1u);
  EXPECT_THAT(heard, ElementsAre(false));
  // Start leaves a second over the first interval, and the remainder carries over.
  for (const auto& [moment, handshakes] : {std::pair(3.8, 1u), {4.3, 2u}, {8.8, 2u}, {9.3, 3u}}) {
    // The turns fall at 5 - 1 = 4 s and at 9 s; each is checked 0.2 s before and 0.3 s after.
    WaitUntil(moment);
    EXPECT_EQ(Handshakes(), handshakes) << moment;
  }
  EXPECT_THAT(heard, ElementsAre(false, false, false));
  EXPECT_FALSE(InitMark::Instance().hasNetwork);
  EXPECT_NEAR(TimeUtil::ServerTime(), kServerTime + 9, 1) << "a failed answer's time is not taken";

  Reply(R"({"errcode":0})");
  // From 9.3 s this runs to 14.3 s, past the turn at 14 s.
  driver.Wait(5);
  EXPECT_THAT(heard, ElementsAre(false, false, false, true));
}

TEST_F(NetworkManagerTest, AnUnreachableServerCountsAsOffline) {
  HttpClient::Instance().Url = "http://127.0.0.1:1/";
  // Set beforehand, so that the mark checked at the end must have been cleared by the failed
  // handshake.
  InitMark::Instance().hasNetwork = true;
  NetworkManager::Start();
  ASSERT_TRUE(driver.WaitFor([&] { return !heard.empty(); }, 4));
  EXPECT_THAT(heard, ElementsAre(false));
  EXPECT_FALSE(InitMark::Instance().hasNetwork);
}

TEST_F(NetworkManagerTest, ACheckAfterTheDeviceLostItsNetworkComesOnlineAgain) {
  NetworkManager::Check();
  driver.Frames(3);
  EXPECT_EQ(Handshakes(), 0u) << "nothing goes out before the start";

  Reply(R"({"errcode":0,"time":"soon"})");
  NetworkManager::Start();
  driver.Frames();
  EXPECT_EQ(Handshakes(), 1u);
  // Without this the second good answer would go unheard, since staying online is not reported
  // again.
  InitMark::Instance().hasNetwork = false;
  NetworkManager::Check();
  EXPECT_TRUE(HttpClient::Instance().IsBusy()) << "it goes out at once";
  EXPECT_EQ(Handshakes(), 2u);
  EXPECT_THAT(heard, ElementsAre(true, true));
  EXPECT_NEAR(TimeUtil::ServerTime(), kServerTime, 1) << "a time that is no number is passed over";
}

TEST_F(NetworkManagerTest, TurnsThatFallDueWhileAHandshakeWaitsAreSkipped) {
  // Virtual time has to run on while the server holds the reply, or the time-out would never come.
  driver.waitsForWork = false;
  // Shared with the answer, which a server thread may still be running when the test returns. It
  // hides the fixture's member of the same name.
  auto released = std::make_shared<std::atomic<bool>>(false);
  SetAnswer([released](const httplib::Request&, httplib::Response& response) {
    while (!*released) std::this_thread::sleep_for(1ms);
    response.set_content("{}", "application/json");
  });
  NetworkManager::Start();
  driver.Wait(9.9);
  // The turns at 4 s and 9 s have passed by now without a result or a second request.
  EXPECT_THAT(heard, ElementsAre());
  driver.Wait(0.2);
  EXPECT_THAT(heard, ElementsAre(false)) << "the client's time-out ends the first";
  // This leads to 13.8 s, just before the turn at 14 s; the next wait goes to 14.2 s.
  driver.Wait(3.7);
  const size_t before = received().size();
  driver.Wait(0.4);
  // The request reaches the server in real time, which virtual time does not wait for here, so
  // this polls for up to about five real seconds.
  for (int i = 0; i < 5000 && received().size() < 2; ++i) std::this_thread::sleep_for(1ms);
  EXPECT_EQ(before, 1u);
  EXPECT_EQ(received().size(), 2u) << "the next due turn sends again";
  *released = true;
}

TEST_F(NetworkManagerTest, TheGameCanStopWhileAHandshakeWaits) {
  driver.waitsForWork = false;
  auto released = std::make_shared<std::atomic<bool>>(false);
  SetAnswer([released](const httplib::Request&, httplib::Response& response) {
    while (!*released) std::this_thread::sleep_for(1ms);
    response.set_content("{}", "application/json");
  });
  NetworkManager::Start();
  driver.Frames(3);
  ASSERT_TRUE(HttpClient::Instance().IsBusy());
  // The reply is let go only afterwards, so the stop has to manage with the handshake still open.
  StopEngine();
  *released = true;
  StartEngine();
  HttpClient::Instance().Url = server.Url("/");
  Reply("{}");
  // The reply is immediate from here on, so frames may wait for it again.
  driver.waitsForWork = true;
  NetworkManager::Start();
  ASSERT_TRUE(driver.WaitFor([&] { return InitMark::Instance().hasNetwork; }, 1));
}

TEST_F(NetworkManagerTest, ComingOnlineLogsInAgainForcedOnlyForAPlayerWithoutAnId) {
  std::vector<bool> logins;
  bool hasUserId = false;
  NetworkManager::SetLogin(
      [&logins](bool forceUpdate) {
        logins.push_back(forceUpdate);
        return Nothing();
      },
      [&hasUserId] { return hasUserId; });
  // Registered as a listener, so the first login below comes from a real handshake and not from a
  // direct call.
  Events().OnNetworkChanged.Add(&NetworkManager::OnReconnect);
  NetworkManager::OnReconnect(false);
  // Going offline must not start a login.
  EXPECT_THAT(logins, ElementsAre());

  NetworkManager::Start();
  driver.Frames();
  EXPECT_EQ(Handshakes(), 1u);
  EXPECT_THAT(logins, ElementsAre(true));
  hasUserId = true;
  NetworkManager::OnReconnect(true);
  // The id is asked for at each reconnect, so the change made above already counts.
  EXPECT_THAT(logins, ElementsAre(true, false));
}

}  // namespace
}  // namespace game
