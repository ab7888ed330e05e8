/*
 * Sends real requests to a loopback server and watches what the player sees: spinner, toast or
 * retry dialog. The handler runs on a server thread, so the recorded bodies are guarded by a mutex
 * and the switch that holds back answers is atomic. A request is one task that stays pending
 * through its retries and ends with the reply or with nothing. The cases change the reply text
 * only while no request is being answered.
 */
#include <nlohmann/json.hpp>

#include <atomic>
#include <mutex>

#include "data/init_mark.h"
#include "framework/util/common_utils.h"
#include "net/http_client.h"
#include "net/requests/progress.h"
#include "support/loopback_server.h"
#include "support/window_test.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using Reply = CommonUtils::Reply;

constexpr char kNoNetwork[] = "当前网络不佳，请检查网络后重试";

// A game server that answers every request with `reply`, and a player who sees what comes up.
class CheckRequestTest : public test::WindowTest {
 protected:
  CheckRequestTest() {
    HttpClient::Instance().Url = server.Url("/");
    InitMark::Instance().hasNetwork = true;
    CommonLinks::Instance().removeBagInfo = [this](const std::string& earnType) {
      // Notes whether the toast was already up when the bag was removed, which makes the order of
      // the two testable.
      removed.push_back(earnType + (driver.Sees("红包已领取") ? " after the toast" : ""));
    };
  }
  // A handler still waiting would keep its server thread busy while the server shuts down, so it
  // is released before the members are destroyed.
  ~CheckRequestTest() override { held = false; }

  static Requets::AddModCount Request() {
    Requets::AddModCount request;
    request.uid = 5;
    request.gameMod = 2;
    return request;
  }
  int Hits() {
    const std::scoped_lock lock(mutex);
    return static_cast<int>(bodies.size());
  }
  bool Dialog() const { return driver.Sees("重 试") && driver.Sees("放 弃"); }
  bool Spinner() const { return driver.Sees("请稍候"); }

  std::string reply = R"({"errcode":0,"data":{"left":3}})";
  std::atomic<bool> held = false;
  std::mutex mutex;
  std::vector<std::string> bodies;
  std::vector<std::string> removed;
  // Declared last and so destroyed first, while the string, the mutex and the list its handler
  // uses still exist.
  test::LoopbackServer server{[this](httplib::Server& routes) {
    routes.Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
      while (held) std::this_thread::sleep_for(1ms);
      // Locked only after the wait, so a held request does not block Hits().
      const std::scoped_lock lock(mutex);
      bodies.push_back(request.path + "?" + request.body);
      response.set_content(reply, "application/json");
    });
  }};
};

TEST_F(CheckRequestTest, AnswersTheReplyUnderTheSpinner) {
  held = true;
  // The answer is held back on purpose, so the driver must run frames without waiting for it. Both
  // switches are turned back before the reply is awaited.
  driver.waitsForWork = false;
  const Task<Reply> asked = CommonUtils::CheckRequest(Request(), true, true, true);
  driver.Wait(0.5);
  EXPECT_TRUE(Spinner());
  held = false;
  driver.waitsForWork = true;
  const Reply answer = Await(asked);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->at("data").at("left"), 3);
  driver.Wait(0.5);
  EXPECT_FALSE(Spinner() || Dialog());
  ASSERT_EQ(Hits(), 1);
  // The handler joins path and body with "?", so the fields after it were posted in the body and
  // not in the address.
  EXPECT_THAT(bodies[0], testing::StartsWith("/game/player/add_mod_count?uid=5&gameMod=2&ver="));
}

TEST_F(CheckRequestTest, OfflineSendsNothingAndSaysSoAsAsked) {
  InitMark::Instance().hasNetwork = false;
  // The last flag decides whether the toast appears, and the one before it asks for the retry
  // dialog. Offline, the request fails before a spinner shows.
  EXPECT_FALSE(Await(CommonUtils::CheckRequest(Request(), true, false, false)));
  EXPECT_FALSE(driver.Sees(kNoNetwork) || Spinner());

  EXPECT_FALSE(Await(CommonUtils::CheckRequest(Request(), true, false, true)));
  EXPECT_TRUE(driver.Sees(kNoNetwork));
  EXPECT_FALSE(Spinner() || Dialog());
  driver.Wait(3.5);
  EXPECT_FALSE(driver.Sees(kNoNetwork)) << "the toast stands for 3 s";
  EXPECT_EQ(Hits(), 0);
}

TEST_F(CheckRequestTest, TheRetryDialogComesBackUntilTheRequestGoesThrough) {
  InitMark::Instance().hasNetwork = false;
  const Task<Reply> asked = CommonUtils::CheckRequest(Request(), true, true, true);
  driver.Until(kNoNetwork);
  driver.Tap("重 试");
  // The wait gives the first dialog time to close, so what is seen afterwards is a new one.
  driver.Wait(1);
  EXPECT_TRUE(Dialog() && driver.Sees(kNoNetwork)) << "still offline, so the same dialog";
  EXPECT_EQ(Hits(), 0);

  InitMark::Instance().hasNetwork = true;
  reply = R"({"errcode":1001,"errmsg":"服务器繁忙"})";
  driver.Tap("重 试");
  driver.Until("服务器繁忙");
  reply = R"({"errcode":0})";
  driver.Tap("重 试");
  ASSERT_TRUE(Await(asked));
  // Only the refused try and the successful one reached the server; the two offline tries did not.
  EXPECT_EQ(Hits(), 2);
}

TEST_F(CheckRequestTest, GivingUpAnswersNothing) {
  reply = R"({"errcode":1001,"errmsg":"服务器繁忙"})";
  const Task<Reply> asked = CommonUtils::CheckRequest(Request(), false, true, true);
  driver.Until("服务器繁忙");
  driver.Tap("放 弃");
  // Giving up ends the pending task with an empty reply.
  EXPECT_FALSE(Await(asked));
  driver.Wait(1);
  EXPECT_FALSE(driver.Sees("服务器繁忙")) << "the dialog stands in for the toast";
  // An ordinary error code leaves the bags alone.
  EXPECT_TRUE(removed.empty());
}

TEST_F(CheckRequestTest, AGoneLevelBagIsDroppedBeforeThePlayerIsTold) {
  reply = R"({"errcode":300002,"errmsg":"红包已领取"})";
  EXPECT_FALSE(Await(CommonUtils::CheckRequest(Request(), false, false, true)));
  EXPECT_TRUE(driver.Sees("红包已领取"));
  // The plain "level" without the suffix shows that the bag went first.
  EXPECT_THAT(removed, testing::ElementsAre("level"));

  // The callback may be null; the same error is then just answered with nothing.
  CommonLinks::Instance().removeBagInfo = nullptr;
  EXPECT_FALSE(Await(CommonUtils::CheckRequest(Request(), false, false, false))) << "without the cash bags";
}

TEST_F(CheckRequestTest, AModCountIsTrueOnlyWhenTheServerTookIt) {
  EXPECT_TRUE(Await(CommonUtils::AddModCount(3)));
  reply = R"({"errcode":1001})";
  // A reply did arrive here, but its error code is not 0, so the answer is false.
  EXPECT_FALSE(Await(CommonUtils::AddModCount(3)));
  InitMark::Instance().hasNetwork = false;
  EXPECT_FALSE(Await(CommonUtils::AddModCount(3)));
  driver.Wait(0.5);
  // This call fails silently, with neither toast nor dialog.
  EXPECT_FALSE(driver.Sees(kNoNetwork) || Dialog());
  EXPECT_EQ(Hits(), 2);
  EXPECT_THAT(bodies[0], testing::HasSubstr("gameMod=3"));
}

TEST_F(CheckRequestTest, NoNetworkIsToldWhereAsked) {
  // True means there is no network. The flag only decides whether the player is told, and the
  // second argument places the message.
  EXPECT_FALSE(CommonUtils::CheckNoNetwork(true));
  InitMark::Instance().hasNetwork = false;
  EXPECT_TRUE(CommonUtils::CheckNoNetwork(false));
  driver.Wait(0.5);
  EXPECT_FALSE(driver.Sees("无法连接，请检查网络"));
  EXPECT_TRUE(CommonUtils::CheckNoNetwork(true, {0, 200}));
  driver.Wait(0.5);
  EXPECT_TRUE(driver.Sees("无法连接，请检查网络"));
  EXPECT_EQ(Find("InfoBox").anchoredPosition.y, 200);
}

}  // namespace
}  // namespace game
