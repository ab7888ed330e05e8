/*
 * Checks what requests look like on the wire: method, target, content type and body, for form
 * posts, GETs and scrambled posts. A test sends a request through the client to the fixture's
 * loopback server, plays frames until the reply is delivered and reads back what the server
 * recorded. The expected texts rest on the server time and key that the fixture fixes, so opTime
 * and t come out as 1700000000.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/io/gzip.h"
#include "net/net_test.h"
#include "net/requests.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::Field;

class HttpWireTest : public test::NetTest {
 protected:
  // The server's side of the scramble, for a key that the test knows: the time stamp was all zeros.
  static std::string Unscramble(std::string body) {
    // The key covers bytes 2 to 99 at most; anything from byte 100 on travels as plain gzip.
    for (size_t i = 2; i < std::min<size_t>(body.size(), 100); ++i)
      body[i] = static_cast<char>(body[i] ^ kKey);
    // XOR cannot restore the first two bytes: 0x70 ^ 0x5A is 0x2A, not gzip's 0x1F. The magic is
    // written over them instead.
    body.replace(0, 2, "\x1F\x8B");
    body.replace(4, 4, std::string(4, '\0'));
    return engine::Gunzip(body, 1 << 20).value_or("not gzip");
  }

  Received Only() {
    const auto all = received();
    EXPECT_EQ(all.size(), 1u);
    // back() on an empty vector is undefined, so a test that sent nothing goes on with empty
    // fields and fails on its comparisons.
    return all.empty() ? Received{} : all.back();
  }
};

TEST_F(HttpWireTest, AFormPostEscapesWithPercentTwentyAndEndsWithTheTimes) {
  Requets::UploadCustomGame upload;
  upload.userId = "a b/成";
  upload.isSign = true;
  Exchange(upload);
  const Received sent = Only();
  EXPECT_EQ(sent.method, "POST");
  EXPECT_EQ(sent.target, "/game/question/upload");
  EXPECT_EQ(sent.contentType, "application/x-www-form-urlencoded");
  // The slash and the three UTF-8 bytes of 成 are escaped in lower-case hex. A flag of the request
  // is written True, while the closing isWxGame is written false.
  EXPECT_EQ(sent.body,
            "userId=a%20b%2f%e6%88%90&isSign=True&ver=2.1.0&opTime=1700000000&t=1700000000&isWxGame=false");
}

TEST_F(HttpWireTest, BasicLoginSendsFalseAndZeroAndLeavesTheNullTextsOut) {
  Requets::BasicLogin login;
  login.userId = "u1";
  login.platform = "Android";
  Exchange(login);
  EXPECT_EQ(Only().body,
            "userId=u1&first=False&st=0&platform=Android&abType=0&isRealName=False&ver=2.1.0"
            "&opTime=1700000000&t=1700000000&isWxGame=false");
}

TEST_F(HttpWireTest, AGetPutsThePairsInTheQueryWithAPlusForASpace) {
  Requets::GetChallRank rank;
  rank.uid = "a b/成";
  Exchange(rank);
  const Received sent = Only();
  EXPECT_EQ(sent.method, "GET");
  // A GET ends with ver and opTime; t and isWxGame belong to the form posts.
  EXPECT_EQ(sent.target, "/game/chall/rank?uid=a+b%2f%e6%88%90&set=0&ver=2.1.0&opTime=1700000000");
  EXPECT_EQ(sent.body, "");
}

TEST_F(HttpWireTest, ASafePostIsScrambledGzipOfCompactJsonWithNulls) {
  Requets::PassLevel pass;
  pass.uid = 7;
  pass.lvl = 3;
  Exchange(pass);
  const Received sent = Only();
  EXPECT_EQ(sent.method, "POST");
  EXPECT_EQ(sent.target, "/game/player/pass_earn");
  EXPECT_EQ(sent.contentType, "application/octet-stream");
  // Unscramble overwrites bytes 0, 1 and 4 to 7, so only this check covers them. Byte 2 is gzip's
  // method 8: 0x08 ^ 0x5A = 0x52. Byte 3 holds no flags: 0x00 ^ 0x5A = 0x5A.
  EXPECT_THAT(std::vector<uint8_t>(sent.body.begin(), sent.body.begin() + 8),
              ElementsAre(0x70, 0x6B, 0x52, 0x5A, 0x4B, 0x4B, 0x5A, 0x5A));
  EXPECT_EQ(Unscramble(sent.body),
            R"({"uid":7,"lvl":3,"secret":null,"combo":0,"diamond":0,"festivalCoin":0,"ver":"2.1.0"})");
}

TEST_F(HttpWireTest, ASafePostWritesFlagsAndTextsAsJson) {
  RequestFields fields;
  fields.Field("on", true).Field("off", false).Field("name", std::string("成 \"1\"")).Field("none", Text());
  Await(HttpClient::Instance().Send("game/earn/info", fields, HttpMethod::SAFE_POST));
  // Fields handed straight to the client go out as they are, in the order added and without a ver.
  EXPECT_EQ(Unscramble(Only().body), R"({"on":true,"off":false,"name":"成 \"1\"","none":null})");
}

TEST_F(HttpWireTest, TheFieldsAreTakenWhenTheRequestIsSent) {
  Requets::RecordIdiom record;
  record.uid = "1";
  record.str = "一心一意";
  const auto context = record.Send();
  record.str = "三心二意";
  record.uid.reset();
  Await(context);
  EXPECT_EQ(Only().body,
            "uid=1&str=%e4%b8%80%e5%bf%83%e4%b8%80%e6%84%8f&ver=2.1.0&opTime=1700000000"
            "&t=1700000000&isWxGame=false");
}

TEST_F(HttpWireTest, RequestsSentInOneFrameGoOutOneAfterAnotherInOrder) {
  std::atomic<int> inFlight = 0, most = 0;
  SetAnswer([&](const httplib::Request&, httplib::Response& response) {
    most = std::max(most.load(), ++inFlight);
    // Holds the first request open long enough that a second one sent in parallel would overlap it
    // and raise most to 2.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    --inFlight;
    response.set_content("{}", "application/json");
  });
  Requets::UseTip first;
  first.uid = "first";
  Requets::GetFlowerRank second;
  second.uid = "second";
  const auto one = first.Send(), two = second.Send();
  std::vector<std::string> delivered;
  for (const auto& context : {one, two}) {
    context->SetCallback([&delivered](HttpContext& done) { delivered.push_back(done.path); });
  }
  // Waiting for the second alone is enough: the first has to be done by then if the order holds.
  Await(two);
  EXPECT_TRUE(one->done);
  EXPECT_THAT(delivered, ElementsAre("game/player/useTip", "game/rank/flower"));
  EXPECT_THAT(received(), ElementsAre(Field(&Received::method, "POST"), Field(&Received::method, "GET")));
  EXPECT_EQ(most, 1);
}

}  // namespace
}  // namespace game
