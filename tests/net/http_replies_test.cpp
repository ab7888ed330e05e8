/*
 * Checks what HttpClient makes of a server's answer. A test scripts the reply, exchanges a request
 * and reads the code, error text and JSON of the context that comes back; a reply that cannot be
 * read and a failed transfer both give code -1, told apart by their texts. Further tests cover the
 * order and timing of callbacks and waiters, a client without an address, and what Destroy does to
 * requests still under way.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "net/gzip.h"
#include "net/net_test.h"
#include "net/requests.h"

namespace game {
namespace {

class HttpRepliesTest : public test::NetTest {
 protected:
  std::shared_ptr<HttpContext> Get() {
    Requets::GetWorldRank rank;
    rank.uid = "1";
    return Exchange(rank);
  }
};

TEST_F(HttpRepliesTest, TheEnvelopeGivesTheCodeTheErrorAndTheReply) {
  struct Case {
    std::string body;
    int code;
    std::string error;
    std::string response;
  };
  // A missing errcode counts as 0, and a whole number in a string is read, so "1" gives 1. A
  // string with a rest, a fraction or a number too large for an int is a parse error. The bare
  // word pong passes as an empty success, while the quoted one is valid JSON but no object and
  // fails. The last case nests arrays 100000 deep and must end as an ordinary parse error.
  const Case cases[] = {
      {"pong", 0, "", "{}"},
      {R"({"errcode":0,"data":{"ranks":[1]}})", 0, "", R"({"errcode":0,"data":{"ranks":[1]}})"},
      {R"({"data":1})", 0, "", R"({"data":1})"},
      {R"({"errcode":300002,"errmsg":"已领取"})", 300002, "已领取",
       R"({"errcode":300002,"errmsg":"已领取"})"},
      {R"({"errcode":-5})", -5, "", R"({"errcode":-5})"},
      {"", -1, "数据解析错误", "{}"},
      {"{\"errcode\":", -1, "数据解析错误", "{}"},
      {"[1,2]", -1, "数据解析错误", "{}"},
      {"\"pong\"", -1, "数据解析错误", "{}"},
      {R"({"errcode":"1"})", 1, "", R"({"errcode":"1"})"},
      {R"({"errcode":"1x"})", -1, "数据解析错误", "{}"},
      {R"({"errcode":1.5})", -1, "数据解析错误", "{}"},
      {R"({"errcode":99999999999})", -1, "数据解析错误", "{}"},
      {std::string(100000, '[') + std::string(100000, ']'), -1, "数据解析错误", "{}"},
  };
  for (const Case& c : cases) {
    Reply(c.body);
    const auto context = Get();
    EXPECT_EQ(context->code, c.code) << c.body.substr(0, 40);
    EXPECT_EQ(context->error, c.error) << c.body.substr(0, 40);
    // The response can be read without a null check here, since even a failed parse leaves an
    // empty object.
    EXPECT_EQ(context->response->dump(), c.response) << c.body.substr(0, 40);
  }
  EXPECT_TRUE(Logged("下行数据解析错误 "));
}

TEST_F(HttpRepliesTest, ASyncErrorIsLogged) {
  Reply(R"({"errcode":40001,"errmsg":"数据不同步"})");
  EXPECT_EQ(Get()->code, 40001);
  EXPECT_TRUE(Logged("post请求同步出错, errcode: 40001, errMsg: 数据不同步"));
  // Reaches the caller as a code like 40001 does, but is not logged as a sync error.
  Reply(R"({"errcode":60000})");
  EXPECT_EQ(Get()->code, 60000);
  EXPECT_FALSE(Logged("errcode: 60000"));
}

TEST_F(HttpRepliesTest, AScrambledReplyIsUnscrambledWhateverItsFirstBytes) {
  std::string body = Gzip::XorEncode(R"({"errcode":0,"data":{"secret":"s3"}})", 77);
  body.replace(0, 2, "??");
  // The content type marks the body as scrambled; its first two bytes, spoilt above, play no part.
  Reply(body, "application/octet-stream");
  Requets::Data::RedUnlockLevel unlock;
  const auto context = Exchange(unlock);
  EXPECT_EQ(context->code, 0);
  EXPECT_EQ((*context->response)["data"]["secret"], "s3");
}

TEST_F(HttpRepliesTest, AScrambledReplyThatCannotBeUnscrambledIsAParseError) {
  const std::string whole = Gzip::XorEncode(R"({"errcode":0})", 77);
  // One body is too short for a gzip header, one has lost part of its trailer, and one is plain
  // JSON, which is not read as it stands under this content type.
  for (const std::string& body : {whole.substr(0, 9), whole.substr(0, whole.size() - 3), std::string("{}")}) {
    Reply(body, "application/octet-stream");
    const auto context = Exchange(Requets::MarryWife());
    EXPECT_EQ(context->code, -1);
    EXPECT_EQ(context->error, "数据解析错误");
    EXPECT_EQ(context->responseTxt, "");
  }
  EXPECT_TRUE(Logged("数据解密错误 "));
  EXPECT_TRUE(Logged("下行数据解析错误 "));
}

TEST_F(HttpRepliesTest, AnOversizedReplyFailsAndTheNextRequestStillGoes) {
  Reply(std::string(Gzip::kMaxSize + 1, ' '));
  const auto context = Get();
  EXPECT_EQ(context->code, -1);
  EXPECT_EQ(context->error, "数据解析错误");
  // A normal exchange after the failure shows that the oversized reply does not block the client.
  Reply(R"({"errcode":0})");
  EXPECT_EQ(Get()->code, 0);
  driver.Frames();
  EXPECT_FALSE(HttpClient::Instance().IsBusy());
}

TEST_F(HttpRepliesTest, AnErrorStatusIsANetworkErrorDeliveredAfterAPause) {
  // The body alone would read as a success, so the failure can come only from the status.
  SetAnswer([](const httplib::Request&, httplib::Response& response) {
    response.status = 500;
    response.set_content(R"({"errcode":0})", "application/json");
  });
  const double start = Time::Instance().real();
  const auto context = Get();
  EXPECT_EQ(context->code, -1);
  EXPECT_EQ(context->error, "网络错误");
  // The error is held back for about 2 seconds before it is delivered.
  EXPECT_NEAR(Time::Instance().real() - start, 2, 0.1);
  EXPECT_TRUE(Logged("Err:"));
}

TEST_F(HttpRepliesTest, CallbacksAndWaitersHearTheOutcome) {
  Reply(R"({"errcode":7})");
  Requets::UseTip tip;
  std::vector<int> heard;
  const auto context = tip.Send([&heard](HttpContext& done) { heard.push_back(done.code); });
  // The negated code tells this listener from Send's own callback: 7 and then -7 means that the
  // callback is called first.
  HttpClient::Instance().OnResult.Add(&root(), [&heard](HttpContext& done) { heard.push_back(-done.code); });
  const Task<std::shared_ptr<HttpContext>> waiting = context->WaitForResponseAsync();
  ASSERT_TRUE(driver.WaitFor([&] { return waiting.done(); }));
  EXPECT_EQ(waiting.result(), context);
  EXPECT_THAT(heard, testing::ElementsAre(7, -7));

  heard.clear();
  Requets::UseTip quiet;
  const auto silent = quiet.Send([&heard](HttpContext& done) { heard.push_back(done.code); });
  // Code 7 is an error, so Send's callback stays silent. The OnResult listener from above is still
  // attached, and the empty list shows that it is silenced too.
  silent->DontCallbackOnError();
  Await(silent);
  EXPECT_THAT(heard, testing::ElementsAre());
}

// A window that waits for its reply is drawn in the frame that the reply came, whatever the game's frame
// rate.
TEST_F(HttpRepliesTest, AWaiterGoesOnInTheFrameThatItsReplyIsRead) {
  Reply(R"({"errcode":0,"data":{}})");
  for (int request = 0; request < 3; ++request) {
    const auto context = Requets::Ping().Send();
    const Task<std::shared_ptr<HttpContext>> waiting = context->WaitForResponseAsync();
    ASSERT_TRUE(driver.WaitFor([&] { return context->done; }));
    // The wait was for context->done alone and no frame has played since, so a waiter that went on
    // a frame later would fail here.
    EXPECT_TRUE(waiting.done()) << "request " << request;
  }
}

TEST_F(HttpRepliesTest, WithoutAServerEveryRequestFailsAtOnce) {
  // Without an address Send completes the context before it returns, which is why done is checked
  // without playing a frame.
  HttpClient::Instance().Url.clear();
  const auto context = Requets::Ping().Send();
  EXPECT_TRUE(context->done);
  EXPECT_EQ(context->code, -1);
  EXPECT_EQ(context->error, "网络错误");
  EXPECT_TRUE(received().empty());
}

TEST_F(HttpRepliesTest, DestroyingTheClientReleasesWhatWaits) {
  HttpClient& client = HttpClient::Instance();
  std::vector<std::string> called;
  const auto inFlight = Requets::Ping().Send([&called](HttpContext&) { called.emplace_back("in flight"); });
  // This frame sends the first request off, so the next one has to queue behind it.
  driver.Frames();
  const auto queued = Requets::Ping().Send([&called](HttpContext&) { called.emplace_back("queued"); });
  // The queued request is done at once, the one in flight only when its transfer ends, and neither
  // callback is called. From here on Send returns null.
  client.Destroy();
  EXPECT_TRUE(queued->done);
  EXPECT_EQ(Requets::Ping().Send(), nullptr);
  EXPECT_TRUE(driver.WaitFor([&] { return inFlight->done; }));
  EXPECT_THAT(called, testing::ElementsAre());
  // Just the first request reached the server; the queued one was dropped unsent.
  EXPECT_EQ(received().size(), 1u);
  EXPECT_FALSE(client.IsBusy());
}

}  // namespace
}  // namespace game
