#include <atomic>
#include <functional>

#include "app/loading.h"
#include "data/init_mark.h"
#include "data/player_data.h"
#include "engine/core/log.h"
#include "flows/start_up_fixture.h"
#include "framework/events/game_global.h"
#include "sandbox/game_server.h"
#include "support/loopback_server.h"

namespace game {
namespace {

using testing::ElementsAre;

constexpr double kLongWait = 30;

class StartUpRoads : public test::StartUpTest {
 protected:
  static int uid() { return PlayerData::Instance().uid; }
  bool ShowsFirstScreen() {
    return driver.WaitFor([] { return shown() > 0; }, kLongWait);
  }

  // Declared before countAds_, which writes to it: members are destroyed in reverse order, so the
  // capture goes first.
  std::atomic<int> adStarts = 0;

 private:
  const engine::LogCapture countAds_{[this](engine::LogLevel, std::string_view line) {
                                       if (line.find("ads for channel") != std::string_view::npos) ++adStarts;
                                     },
                                     engine::LogCapture::Mode::Overhear};
};

// A server that answers every request with a page that is no reply at all.
const ::test::LoopbackServer::Routes kRubbish = [](httplib::Server& routes) {
  // The reply arrives as an ordinary successful response, so it is its content that fails, not the
  // connection.
  const auto nonsense = [](const httplib::Request&, httplib::Response& response) {
    response.set_content("<html>It works!</html>", "text/html");
  };
  routes.Get(".*", nonsense);
  routes.Post(".*", nonsense);
};

// One way to start: the options, an optional change to the local server before the first frame,
// and whether a login is expected by the time the first screen is up.
struct Road {
  const char* name;
  Options options;
  std::function<void(sandbox::GameServer&)> server;
  bool logsIn;
};

TEST_F(StartUpRoads, EveryRoadEndsOnTheFirstScreen) {
  const ::test::LoopbackServer rubbish(kRubbish);
  const Road roads[] = {
      {"online", {}, {}, true},
      {"offline", {.offline = true}, {}, false},
      {"no phone", {.platform = Platform::None}, {}, true},
      {"an iPhone", {.platform = Platform::Ios}, {}, true},
      {"down", {}, [](sandbox::GameServer& server) { server.Script({.times = 0}); }, false},
      {"slow",
       {},
       [](sandbox::GameServer& server) { server.SetDelay(std::chrono::milliseconds(300)); },
       true},
      {"rubbish", {.server = rubbish.Url()}, {}, false},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    Options options = road.options;
    // A folder of its own gives each road a new player and an analytics file with its own steps
    // alone.
    options.dataFolder = dataFolder / road.name;
    Build(options);
    // Has to come after Build, which creates the server, and before the first frame, which may
    // already send requests.
    if (road.server) road.server(*app->localServer());
    driver.Frames();
    ASSERT_TRUE(ShowsFirstScreen());
    EXPECT_EQ(screens().level, 1) << "a new player goes into the first level";
    EXPECT_EQ(uid() != 0, road.logsIn);
    driver.Frames();
    EXPECT_FALSE(HasLoadingScreen());
    EXPECT_THAT(LoginSteps(options.dataFolder), ElementsAre("enter", "preload_finish", "display_scene"));
    EXPECT_EQ(TakeFailures(), 0);
    EXPECT_EQ(InitMark::Instance().isAndroid, options.platform == Platform::Android);

    // Roads that tampered with the server are put right here. The slow one has already logged in
    // and passes at once; the one that was down must still do so.
    if (road.server) {
      app->localServer()->ClearScripts();
      EXPECT_TRUE(driver.WaitFor([] { return uid() != 0; }, kLongWait))
          << "it logs in when the server is back";
    }
  }
}

TEST_F(StartUpRoads, APlayerPastTheFirstLevelGoesHome) {
  Start({.offline = true}, {}, /*level=*/5);
  ASSERT_TRUE(ShowsFirstScreen());
  EXPECT_EQ(screens().home, 1);
  EXPECT_EQ(screens().level, 0);
}

TEST_F(StartUpRoads, ARefusedPermissionStartsTheSame) {
  const test::CompanionDouble companion{.permission = "false"};
  Start({.offline = true}, companion.Behind());
  ASSERT_TRUE(ShowsFirstScreen());
  const std::vector<std::string>& calls = *companion.calls;
  // Compares the first four calls; whatever follows is left open.
  EXPECT_THAT(std::vector(calls.begin(), calls.begin() + 4),
              ElementsAre("getChannel", "CheckPermission", "SDKInit", "ReqNetWork"));
}

TEST_F(StartUpRoads, WithNoScreenToGoToTheFullBarStays) {
  Start({.offline = true}, {}, 0, /*withScreens=*/false);
  driver.Wait(8);
  ASSERT_TRUE(HasLoadingScreen());
  EXPECT_TRUE(driver.Sees("进入游戏"));
  EXPECT_EQ(Find("proBar").scale.x, 1);
  EXPECT_THAT(LoginSteps(), ElementsAre("enter", "preload_finish", "display_scene"));
  Snap("loading_entered");
}

TEST_F(StartUpRoads, TheNetworkReturningWhileTheOfflineRoadHandsOverStillLogsIn) {
  Build();
  app->localServer()->Script({.times = 0});
  // Holds the first screen back for 15 seconds, longer than the 10 allowed for the network to
  // return, so the return falls in between.
  screens().seconds = 15;
  driver.Frames();
  const Loading& loading = Find("Loading").Require<Loading>();
  ASSERT_TRUE(driver.WaitFor([&] { return loading.roadTaken(); }, 10)) << "the offline road is handing over";
  app->localServer()->ClearScripts();
  ASSERT_TRUE(driver.WaitFor([] { return InitMark::Instance().hasNetwork; }, 10));
  // Confirms the order this test is about; with a screen already up it would prove something else.
  ASSERT_EQ(shown(), 0) << "the network came back before the first screen";
  ASSERT_TRUE(ShowsFirstScreen());
  EXPECT_TRUE(driver.WaitFor([] { return uid() != 0; }, kLongWait));
}

// The server answers the handshake but refuses the login. Its return after an outage logs in, whether it
// comes after the first screen or while that screen is still opening.
TEST_F(StartUpRoads, ALoginRefusedAfterAGoodHandshakeStillHandsOverAndLogsInLater) {
  // 0 brings the first screen up at once, so the outage comes after it; 60 keeps it opening
  // through the whole outage.
  for (const double opening : {0.0, 60.0}) {
    SCOPED_TRACE(opening);
    Options options{.dataFolder = dataFolder / std::to_string(static_cast<int>(opening))};
    Build(options);
    sandbox::GameServer& server = *app->localServer();
    // Refuses the login route alone, so the handshake still succeeds; with times at 0 this lasts
    // until ClearScripts.
    server.Script({.kind = sandbox::Outcome::Kind::Refusal, .route = "game/entry/native", .times = 0});
    screens().seconds = opening;
    std::vector<std::string> said;
    Events().OnLoadingState.Add(&root(), [&said](float, const std::string& message) {
      // Keeps the changes of the message: empty ones and direct repeats are dropped, so A, A, B is
      // kept as A, B.
      if (!message.empty() && (said.empty() || said.back() != message)) said.push_back(message);
    });
    driver.Frames();
    ASSERT_TRUE(driver.WaitFor([&] { return !said.empty() && said.back() == "登录失败"; }, 10));
    if (opening == 0) {
      ASSERT_TRUE(ShowsFirstScreen());
      EXPECT_THAT(said, ElementsAre("正在登录账号", "开始登录游戏", "登录失败", "进入游戏"));
      EXPECT_THAT(LoginSteps(options.dataFolder), ElementsAre("enter", "preload_finish", "display_scene"));
    }
    EXPECT_EQ(uid(), 0);

    server.ClearScripts();
    // The login would now be accepted, but it is the network's return that sets it off, so an
    // outage is staged first: the handshake fails until hasNetwork drops, then works again.
    server.Script({.route = "handshake", .times = 0});
    ASSERT_TRUE(driver.WaitFor([] { return !InitMark::Instance().hasNetwork; }, 40));
    server.ClearScripts();
    ASSERT_TRUE(driver.WaitFor([] { return InitMark::Instance().hasNetwork; }, 10));
    if (opening > 0) {
      ASSERT_EQ(shown(), 0) << "the network came back before the first screen";
      // The screen began opening before this point, so its full delay is a sufficient limit.
      ASSERT_TRUE(driver.WaitFor([] { return shown() > 0; }, opening));
    }
    EXPECT_TRUE(driver.WaitFor([] { return uid() != 0; }, kLongWait));
    EXPECT_EQ(TakeFailures(), 0);
    // The listener refers to said, which ends with this round of the loop.
    Events().OnLoadingState.RemoveAll(&root());
  }
}

// The phone holds an account record, the server cannot be reached and nothing is saved on this device.
class NeedSync : public StartUpRoads {
 protected:
  void StartOffline(int level = 0) {
    Build({}, companion.Behind(), level);
    // Set between Build and the first frame, so that even the first handshake fails.
    app->localServer()->Script({.times = 0});
    driver.Frames();
  }
  static engine::Node* Notice() { return TryFind("NeedSyncLayer"); }

  test::CompanionDouble companion{.hasRecord = "true"};
};

TEST_F(NeedSync, TheNoticeComesBackAfterEveryFailedHandshakeUntilTheServerAnswers) {
  StartOffline();
  ASSERT_TRUE(driver.WaitFor([] { return Notice() != nullptr; }, 10));
  driver.Wait(1);
  Snap("need_sync");
  EXPECT_TRUE(driver.Sees("需要联网"));
  EXPECT_EQ(shown(), 0) << "no game on empty data";
  // Kept to be compared after the next failure: the number must grow, not just be above zero.
  const int adsBefore = adStarts;
  EXPECT_GE(adsBefore, 1);

  driver.Tap("btnOk");
  driver.Frames();
  EXPECT_EQ(Notice(), nullptr);
  // The tap closes the notice but does not let the player in; the next failed handshake opens it
  // again.
  ASSERT_TRUE(driver.WaitFor([] { return Notice() != nullptr; }, 10)) << "the next failed handshake";
  EXPECT_GT(adStarts, adsBefore) << "the ads are started after every failed handshake";
  EXPECT_TRUE(HasLoadingScreen());

  app->localServer()->ClearScripts();
  ASSERT_TRUE(ShowsFirstScreen());
  EXPECT_EQ(Notice(), nullptr);
  EXPECT_NE(uid(), 0) << "the online road logged in";
  // The id the companion double posts in answer to SDKLogin, so the phone's account was the one
  // used.
  EXPECT_EQ(InitMark::Instance().userId, "double-account");
  EXPECT_EQ(TakeFailures(), 0);
}

TEST_F(NeedSync, ASaveOnTheDeviceIsPlayedAtOnce) {
  // Level 5 stands for progress on the device: the phone's record is the same as before, yet no
  // notice may hold the player up.
  StartOffline(/*level=*/5);
  ASSERT_TRUE(ShowsFirstScreen());
  EXPECT_EQ(screens().home, 1);
  EXPECT_EQ(Notice(), nullptr);
}

}  // namespace
}  // namespace game
