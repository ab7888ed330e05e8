/*
 * Drives AppLoginManager through first logins, reconnects, WeChat binding and key-info refreshes,
 * against a loopback game server and a fake companion. A test sets replies by route, starts a
 * login task, passes in the companion's record where one is needed, and then compares the routes,
 * bodies and companion calls that were recorded. Several tests first log in as account u1 with uid
 * 77 and then forget that traffic, so that their lists start empty. The replies and requests are
 * shared with the server's threads and are guarded by the mutex.
 */
#include "net/login/app_login_manager.h"

#include <nlohmann/json.hpp>

#include <mutex>

#include "data/init_mark.h"
#include "data/player_data.h"
#include "data/sync_local.h"
#include "framework/events/game_global.h"
#include "framework/time/time_util.h"
#include "net/http_client.h"
#include "platform_bridge/analytics.h"
#include "platform_bridge/native_interface.h"
#include "support/loopback_server.h"
#include "support/window_test.h"

namespace game {
namespace {

using testing::ElementsAre;

// These four routes are the ones that Sent reports. Requests to other routes are recorded too, but
// show only through BodyOf or the list itself.
constexpr char kAppLogin[] = "/game/entry/native";
constexpr char kPush[] = "/game/sync/user";
constexpr char kPull[] = "/game/basic/login";
constexpr char kChoose[] = "/game/entry/wx-bind";
// The flag and the time stamp are texts here, and the login has to read "true" as a flag. The sign
// must reach the server but not the log.
constexpr char kRecord[] = R"({"uniqueId":"u1","userName":"阿明","isRealName":"true","sign":"S1GN4TURE",
                               "timestamp":"1760000000","gameId":"g7"})";

// Logins pile up, so a second registration would show; the two property sets keep just the latest
// call.
struct RecordingAnalytics : AnalyticsSdk {
  void Login(const std::string& id) override { logins.push_back(id); }
  void SetUserProperties(const Json& properties) override { user = properties; }
  void SetUserPropertiesOnce(const Json& properties) override { once = properties; }
  std::string DistinctId() override { return "d-1"; }

  std::vector<std::string> logins;
  Json user;
  Json once;
};

// A phone with a companion, and a game server whose answers the test sets by route.
class LoginTest : public test::WindowTest {
 protected:
  LoginTest() {
    // The server is a member, so it already exists when the constructor's body asks for its
    // address.
    HttpClient::Instance().Url = server.Url("/");
    InitMark& mark = InitMark::Instance();
    mark.hasNetwork = mark.isNativeApp = mark.isAndroid = true;
    AnalyticsSdk::Install(analytics);
    NativeInterface::SetCompanion([this](std::string_view method, std::optional<std::string> argument) {
      // A call is kept as its name, then a space and the argument if there is one, as in
      // "WechatSwitchUser u2".
      companion.push_back(std::string(method) + (argument ? " " + *argument : ""));
      // The companion's messages come later on a phone; here they come at once.
      if (method == "WechatLogin" && !wechatAnswer.empty())
        AppLoginManager::OnWechatLoginResult(wechatAnswer);
      // Sent even when empty, unlike the WeChat login's answer, where an empty text leaves the
      // login waiting until a test answers by hand.
      if (method == "WechatSwitchUser") AppLoginManager::OnWechatSwitchResult(switchAnswer);
      return method == "IsWxAppInstalled" ? "true" : "";
    });
    Events().RegisterEvent("wx_login", &root(), [this] { ++wxLogins; });
  }

  // A reply stays in force for its route until the next call replaces it; Forget does not clear
  // it.
  void Answer(const std::string& route, std::string reply) {
    const std::scoped_lock lock(mutex);
    replies[route] = std::move(reply);
  }
  // The login's own requests, in the order they came.
  std::vector<std::string> Sent() {
    const std::scoped_lock lock(mutex);
    std::vector<std::string> routes;
    for (const auto& [route, body] : requests) {
      if (route == kAppLogin || route == kPush || route == kPull || route == kChoose) routes.push_back(route);
    }
    return routes;
  }
  // The latest.
  std::string BodyOf(const std::string& route) {
    const std::scoped_lock lock(mutex);
    // Searched from the end, because a route may have been asked several times.
    for (const auto& [sent, body] : requests | std::views::reverse) {
      if (sent == route) return body;
    }
    return "";
  }
  // Drops the recorded requests and companion calls only. Replies and the analytics' logins stay,
  // which lets the reconnect test show that no second registration came.
  void Forget() {
    const std::scoped_lock lock(mutex);
    requests.clear();
    companion.clear();
  }
  // The companion answers the first login with its record.
  void LogIn() {
    // The login is forced when no player id is known yet. It then waits for the companion's
    // record, so the task cannot be awaited before OnSDKLogin has been called.
    const Task<> login = AppLoginManager::TryCallServer(PlayerData::Instance().uid == 0);
    driver.Frames();
    // Needs an empty companion list beforehand, since SDKLogin has to be its sole entry.
    ASSERT_THAT(companion, ElementsAre("SDKLogin"));
    AppLoginManager::OnSDKLogin(kRecord);
    Await(login);
  }
  // Both answers must be set before WechatLogin starts, because the companion replies from inside
  // the call.
  bool WechatAnswers(std::string result, std::string switched = "ok") {
    wechatAnswer = std::move(result);
    switchAnswer = std::move(switched);
    return Await(AppLoginManager::WechatLogin());
  }

  std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
  std::vector<std::string> companion;
  std::string wechatAnswer;
  std::string switchAnswer;
  int wxLogins = 0;
  std::mutex mutex;
  std::map<std::string, std::string> replies{
      {kPull, R"({"errcode":0,"data":{"uid":77,"name":"阿明","level":12,"createAt":1760000000}})"}};
  std::vector<std::pair<std::string, std::string>> requests;
  // Declared last, so it is built after the mutex, replies and requests that its handler uses, and
  // destroyed before them.
  test::LoopbackServer server{[this](httplib::Server& routes) {
    routes.Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
      const std::scoped_lock lock(mutex);
      requests.emplace_back(request.path, request.body);
      const auto found = replies.find(request.path);
      // A route without a reply of its own succeeds with no data, so a test names just the routes
      // it cares about.
      response.set_content(found == replies.end() ? R"({"errcode":0})" : found->second, "application/json");
    });
  }};
};

TEST_F(LoginTest, AFreshInstallPushesThenPullsEvenWhenThePushFailed) {
  // With no player id yet, the pull has to follow even a failed push, or the player would stay
  // without one.
  Answer(kPush, R"({"errcode":-3})");
  LogIn();
  EXPECT_THAT(Sent(), ElementsAre(kAppLogin, kPush, kPull));
  EXPECT_EQ(PlayerData::Instance().uid, 77);
  EXPECT_EQ(PlayerData::Instance().level, 12);
  EXPECT_EQ(InitMark::Instance().userId, "u1");
  EXPECT_TRUE(InitMark::Instance().isRealName);
  EXPECT_THAT(companion, ElementsAre("SDKLogin", "getIMEI", "TrackerLogin", "TrackerRegister"));
  EXPECT_THAT(analytics->logins, ElementsAre("77"));
  EXPECT_EQ(analytics->user.at("lvl"), 12);
  EXPECT_EQ(analytics->user.at("isNew"), "false");
  // 1760000000 is 08:53:20 in UTC, so the expected text needs a local time eight hours ahead.
  EXPECT_EQ(analytics->once.at("createTime"), "2025-10-09 16:53:20") << "in local time";

  const std::string login = BodyOf(kAppLogin);
  for (const char* field :
       {"userId=u1", "sign=S1GN4TURE", "gameId=g7", "distinctID=d-1", "channel=pubtest"}) {
    EXPECT_THAT(login, testing::HasSubstr(field));
  }
  EXPECT_TRUE(Logged("sdk info: ") && Logged("\"uniqueId\":\"u1\""));
  EXPECT_FALSE(Logged("S1GN4TURE")) << "the signature stays out of the log";
}

TEST_F(LoginTest, AReconnectPushesOnlyWhatChangedAndPullsOnlyAfterAPush) {
  LogIn();
  Forget();
  // Nothing has changed since the first login, so there is nothing to push and no reason to pull.
  Await(AppLoginManager::TryCallServer(false));
  EXPECT_THAT(Sent(), ElementsAre(kAppLogin));
  EXPECT_THAT(analytics->logins, ElementsAre("77")) << "no new registration";

  SyncLocal::SetDataChanged(true);
  Answer(kPush, R"({"errcode":7})");
  Await(AppLoginManager::TryCallServer(false));
  // The list was not cleared after the call before, so its first entry is that earlier login.
  EXPECT_THAT(Sent(), ElementsAre(kAppLogin, kAppLogin, kPush, kPull)) << "a server's code counts as pushed";
  EXPECT_FALSE(SyncLocal::DataChanged());

  Answer(kAppLogin, R"({"errcode":1})");
  SyncLocal::SetDataChanged(true);
  Await(AppLoginManager::TryCallServer(true));
  // Four routes were there before; the fifth is the refused login itself, though it was forced and
  // changes were waiting.
  EXPECT_EQ(Sent().size(), 5u) << "a refused login neither pushes nor pulls";
}

TEST_F(LoginTest, ASwitchToTheBoundAccountOnlyPulls) {
  LogIn();
  // Progress of the old account, marked as changed. None of it may reach the new account, on the
  // server or on the device.
  PlayerData::Instance().level = 40;
  PlayerData::Instance().nianProgress = 9;
  PlayerData::Instance().collectIdiom = {"一心一意"};
  SyncLocal::Record() = {"一心一意"};
  SyncLocal::SetDataChanged(true);
  Forget();
  Answer(kPull,
         R"({"errcode":0,"data":{"uid":88,"name":"阿华","level":3,"nianProgress":2,"loginAt":1760000000}})");
  // userInfo is a text holding JSON here, while other tests pass it as an object; both forms have
  // to be read.
  EXPECT_TRUE(
      WechatAnswers(R"({"error":"-10003","userInfo":"{\"uniqueId\":\"u2\",\"userName\":\"阿华\"}"})"));
  // No push, although changes are waiting: they belong to u1, and by now the server would book
  // them on u2.
  EXPECT_THAT(Sent(), ElementsAre(kChoose, kAppLogin, kPull));
  EXPECT_THAT(companion, testing::Contains("WechatSwitchUser u2"));
  // The first id is the account in use, the second the one that WeChat named.
  EXPECT_THAT(BodyOf(kChoose), testing::HasSubstr("uniqueId1=u1&uniqueId2=u2"));
  EXPECT_EQ(InitMark::Instance().userId, "u2");
  EXPECT_EQ(PlayerData::Instance().level, 3) << "the kept account's progress";
  // The pull's loginAt sets the server time, which then runs on; hence the few seconds of
  // tolerance.
  EXPECT_NEAR(TimeUtil::ServerTime(), 1760000000, 5);
  EXPECT_TRUE(PlayerData::Instance().isAuth);
  EXPECT_TRUE(driver.Sees("登录成功"));
  EXPECT_EQ(wxLogins, 1);
  driver.Wait(3);
  EXPECT_THAT(BodyOf("/game/specials/collects"), testing::HasSubstr("nian=2&")) << "not the old account's 9";
  // %e4 is the first UTF-8 byte of 一, so add=%e4 would mean that the old account's idiom went out.
  EXPECT_THAT(BodyOf("/game/book/get"), testing::Not(testing::HasSubstr("add=%e4")));
  EXPECT_FALSE(PlayerData::Instance().IsIdiomRecorded("一心一意")) << "the old account's book";
  EXPECT_FALSE(SyncLocal::DataChanged());

  PlayerData::Instance().level = 4;
  SyncLocal::SetDataChanged(true);
  Await(AppLoginManager::TryCallServer(false));
  EXPECT_THAT(Sent(), ElementsAre(kChoose, kAppLogin, kPull, kAppLogin, kPush, kPull))
      << "once pulled, the new account's own changes go out";
}

TEST_F(LoginTest, ASwitchWhosePullFailsPushesNothingUntilAPullSucceeds) {
  LogIn();
  SyncLocal::SetDataChanged(true);
  Forget();
  Answer(kPull, R"({"errcode":500,"errmsg":"维护中"})");
  EXPECT_FALSE(WechatAnswers(R"({"error":"-10003","userInfo":{"uniqueId":"u2"}})"));
  EXPECT_TRUE(driver.Sees("登陆失败"));
  EXPECT_FALSE(driver.Sees("登录成功"));
  EXPECT_EQ(wxLogins, 0);

  // The debt of a pull has to survive a restart. The address and the marks are set again for the
  // new run.
  StartEngine();
  HttpClient::Instance().Url = server.Url("/");
  InitMark& mark = InitMark::Instance();
  mark.hasNetwork = mark.isNativeApp = true;
  // Changes are waiting again, yet the list below holds no push: the missing pull comes first.
  SyncLocal::SetDataChanged(true);
  Forget();
  const Task<> login = AppLoginManager::TryCallServer(false);
  // After the restart the login asks the companion for its record anew, so the test supplies it,
  // now for u2.
  AppLoginManager::OnSDKLogin(R"({"uniqueId":"u2"})");
  Await(login);
  EXPECT_THAT(Sent(), ElementsAre(kAppLogin, kPull)) << "after a restart, too";

  Answer(kPull, R"({"errcode":0,"data":{"uid":88}})");
  Await(AppLoginManager::TryCallServer(false));
  Await(AppLoginManager::TryCallServer(false));
  // The first call pulls; the second only logs in, which shows that neither a pull is owed nor a
  // change is left to push.
  EXPECT_THAT(Sent(), ElementsAre(kAppLogin, kPull, kAppLogin, kPull, kAppLogin))
      << "once pulled, the device holds the kept account's progress, and nothing of the old waits to go out";
}

TEST_F(LoginTest, TheWechatFlowSaysWhyItStops) {
  LogIn();
  Forget();
  const struct {
    std::string result;
    std::string switched;
    const char* toast;
  } cases[] = {
      {R"({"error":"-20006"})", "", "您已取消授权"},
      {R"({"error":"-10003"})", "", "授权异常，请重试"},
      {"not json", "", "授权异常，请重试"},
      {R"({"error":"-10003","userInfo":{"uniqueId":"u2"}})", "false", "登陆失败"},
  };
  for (const auto& [result, switched, toast] : cases) {
    EXPECT_FALSE(WechatAnswers(result, switched)) << result;
    EXPECT_TRUE(driver.Sees(toast)) << result;
    // Gives the toast time to go. The second and third cases expect the same text, so one left
    // standing would satisfy the next check.
    driver.Wait(4);
  }
  EXPECT_EQ(InitMark::Instance().userId, "u1");
  // Only the last case names an account, so the others stop before the bind is sent.
  EXPECT_THAT(Sent(), ElementsAre(kChoose)) << "only the bind of the refused switch";

  InitMark::Instance().hasNetwork = false;
  EXPECT_FALSE(Await(AppLoginManager::WechatLogin()));
  EXPECT_TRUE(driver.Sees("无法连接，请检查网络"));
}

TEST_F(LoginTest, TheSpinnerStandsWhileWechatIsAsked) {
  LogIn();
  // No answer has been set, so the companion stays silent and the task is left waiting for WeChat.
  const Task<bool> login = AppLoginManager::WechatLogin();
  driver.Wait(0.5);
  EXPECT_TRUE(driver.Sees("请稍候"));
  AppLoginManager::OnWechatLoginResult(R"({"error":"-20006"})");
  EXPECT_FALSE(Await(login));
  driver.Wait(0.5);
  EXPECT_FALSE(driver.Sees("请稍候"));
  EXPECT_TRUE(driver.Sees("您已取消授权"));
}

TEST_F(LoginTest, BindingTheSameAccountLogsInAgainWithoutASwitch) {
  LogIn();
  Forget();
  EXPECT_TRUE(WechatAnswers(R"({"error":"-10003","userInfo":{"uniqueId":"u1","userName":"小明"}})"));
  // The pull is there, but no push, since nothing has changed locally.
  EXPECT_THAT(Sent(), ElementsAre(kChoose, kAppLogin, kPull));
  EXPECT_THAT(companion, testing::Not(testing::Contains(testing::StartsWith("WechatSwitchUser"))));
  // The pull's reply says 阿明, so the name that WeChat gave has to win over it.
  EXPECT_EQ(PlayerData::Instance().name, "小明");

  Forget();
  EXPECT_TRUE(WechatAnswers(R"({"userInfo":{"uniqueId":"u1","userImg":"http://a/1.png"}})"));
  // Without an error code the bind is enough: no new login and no pull follow.
  EXPECT_THAT(Sent(), ElementsAre(kChoose));
  EXPECT_THAT(BodyOf(kChoose), testing::HasSubstr("uniqueId1=u1&uniqueId2=u1"));
  EXPECT_EQ(PlayerData::Instance().headImg, "http://a/1.png");
}

TEST_F(LoginTest, WithoutACompanionTheLocalChangesGoFirst) {
  InitMark::Instance().isNativeApp = false;
  NativeInterface::SetCompanion(nullptr);
  SyncLocal::SetDataChanged(true);
  Answer(kPush, R"({"errcode":-1})");
  Await(AppLoginManager::TryCallServer(false));
  EXPECT_THAT(Sent(), ElementsAre(kPush)) << "a failed push stops a known player";
  Await(AppLoginManager::TryCallServer(true));
  // The same failed push no longer stops a forced login: the pull follows. The first push in the
  // list is from the call before.
  EXPECT_THAT(Sent(), ElementsAre(kPush, kPush, kPull));
  EXPECT_TRUE(Logged("before test login"));
}

TEST_F(LoginTest, KeyInfoRefreshesThePlayerOrSaysItFailed) {
  Answer("/game/player/keyInfo", R"({"errcode":0,"data":{"diamond":31}})");
  Await(AppLoginManager::TrySyncKeyInfo());
  EXPECT_EQ(PlayerData::Instance().diamond, 31);
  Answer("/game/player/keyInfo", R"({"errcode":9,"errmsg":"稍后再试"})");
  Await(AppLoginManager::TrySyncKeyInfo());
  EXPECT_TRUE(driver.Sees("请求失败稍后再试"));
  // A refused refresh leaves the value from the last good reply in place.
  EXPECT_EQ(PlayerData::Instance().diamond, 31);

  // Progress that the server has not heard of goes first, or the reply would take it back.
  Answer("/game/player/keyInfo", R"({"errcode":0,"data":{"diamond":40}})");
  SyncLocal::SetDataChanged(true);
  Await(AppLoginManager::TrySyncKeyInfo());
  // The key-info route is not one that Sent reports, so the push stands alone here.
  EXPECT_THAT(Sent(), ElementsAre(kPush));
  EXPECT_FALSE(SyncLocal::DataChanged());

  // A change made while the reply is on its way, a promotion say, goes to the server, which is asked again.
  Forget();
  // Nothing is waiting to be pushed at this point, so the refresh asks at once, and the change
  // below is made before a frame can deliver the reply.
  const Task<> sync = AppLoginManager::TrySyncKeyInfo();
  PlayerData::Instance().diamond = 55;
  SyncLocal::SetDataChanged(true);
  Await(sync);
  EXPECT_THAT(Sent(), ElementsAre(kPush));
  // The list is read directly, so it needs the lock. Sent takes the same mutex, which is not
  // recursive, and so has to be called before this line.
  const std::scoped_lock lock(mutex);
  EXPECT_EQ(std::ranges::count(requests, "/game/player/keyInfo", &decltype(requests)::value_type::first), 2);
  // The reply still says 40, and the second answer replaces the local 55.
  EXPECT_EQ(PlayerData::Instance().diamond, 40) << "the server's answer to the change";
}

TEST_F(LoginTest, ARecordWithoutAnAccountIsAskedForAgainWhileOnline) {
  const Task<> login = AppLoginManager::TryCallServer(true);
  AppLoginManager::OnSDKLogin(R"({"userName":"阿明"})");
  AppLoginManager::OnSDKLogin("");
  // One call from the login itself and one more for each of the two useless records.
  EXPECT_THAT(companion, ElementsAre("SDKLogin", "SDKLogin", "SDKLogin"));
  InitMark::Instance().hasNetwork = false;
  // Offline, a broken record ends the login instead of asking again; otherwise the await below
  // would never finish.
  AppLoginManager::OnSDKLogin("{");
  Await(login);
  EXPECT_TRUE(Sent().empty());
  EXPECT_FALSE(InitMark::Instance().isSDKLogin);
}

}  // namespace
}  // namespace game
