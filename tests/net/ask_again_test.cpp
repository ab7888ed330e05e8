/*
 * Checks SendAskingAgain, which repeats a request while its reply is lost or fails the caller's
 * check. A test scripts the server with Answers, sends through Draw, and compares the reply
 * delivered with the requests that the server received.
 */
#include "net/ask_again.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "net/net_test.h"
#include "net/requests.h"

namespace game {
namespace {

// The server answers the attempts in turn with these; the last one for every attempt after.
class AskAgainTest : public test::NetTest {
 protected:
  struct Turn {
    int status;
    std::string body;
  };

  void Answers(std::vector<Turn> turns) {
    // An atomic cannot be copied, and neither could a lambda that holds one. The shared pointer
    // keeps the handler copyable and all its copies on one count.
    auto next = std::make_shared<std::atomic<size_t>>(0);
    SetAnswer([turns = std::move(turns), next](const httplib::Request&, httplib::Response& response) {
      // With one turn, attempts 0, 1 and 2 all get turn 0. The list must hold at least one turn.
      const Turn& turn = turns[std::min(next->fetch_add(1), turns.size() - 1)];
      response.status = turn.status;
      response.set_content(turn.body, "application/json");
    });
  }

  std::shared_ptr<HttpContext> Draw(int times = 2) {
    Requets::LotteryStart draw;
    draw.uid = 7;
    // The check wants an integer lType, so an errcode of 0 with "lType":"x" or with empty data is
    // asked for again.
    const Task<std::shared_ptr<HttpContext>> task =
        SendAskingAgain(draw, times, [](const HttpContext& reply) {
          const auto data = reply.response->find("data");
          return data != reply.response->end() && data->contains("lType") &&
                 (*data)["lType"].is_number_integer();
        });
    EXPECT_TRUE(driver.WaitFor([&] { return task.done(); }, 30)) << "never delivered";
    return task.done() ? task.result() : nullptr;
  }

  std::vector<std::string> Bodies() const {
    std::vector<std::string> bodies;
    for (const Received& request : received()) bodies.push_back(request.body);
    return bodies;
  }
};

// The server knows a retry by its bytes: the time in it is the first attempt's, though the clock went on.
TEST_F(AskAgainTest, ALostOrUnreadableReplyIsAskedForAgainWithTheVeryBytesOfTheFirst) {
  Answers({{500, R"({"errcode":49001,"errmsg":"busy"})"},
           {200, R"({"errcode":0,"data":{"lType":"x"}})"},
           {200, R"({"errcode":0,"data":{"lType":3,"count":5}})"}});
  const auto reply = Draw();
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->code, ResponseCode::OK);
  EXPECT_EQ((*reply->response)["data"]["count"], 5);
  const std::vector<std::string> bodies = Bodies();
  ASSERT_EQ(bodies.size(), 3u);
  EXPECT_THAT(bodies, testing::Each(bodies[0]));
  EXPECT_THAT(bodies[0], testing::HasSubstr("opTime=" + std::to_string(kServerTime)));
}

TEST_F(AskAgainTest, ARefusalIsFinalAndAFaultThatLastsEndsAfterTheAskedTimes) {
  // times counts the repeats after the first attempt: 2 allows three attempts, 0 just one.
  struct Case {
    std::vector<Turn> turns;
    int times;
    size_t attempts;
    int code;
  };
  // A refusal ends after one attempt though two repeats were allowed. A reply that keeps failing
  // the check is still delivered as OK, so the code alone does not vouch for its data.
  const Case cases[] = {
      {{{200, R"({"errcode":300001,"errmsg":"已经领取过了"})"}}, 2, 1, 300001},
      {{{503, ""}}, 2, 3, ResponseCode::TIMEOUT},
      {{{200, R"({"errcode":0,"data":{}})"}}, 1, 2, ResponseCode::OK},
      {{{503, ""}}, 0, 1, ResponseCode::TIMEOUT},
  };
  size_t before = 0;
  for (const Case& c : cases) {
    Answers(c.turns);
    const auto reply = Draw(c.times);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->code, c.code) << c.turns[0].body;
    // The received requests pile up over the cases, hence the difference.
    EXPECT_EQ(received().size() - before, c.attempts) << c.turns[0].body << " asked " << c.times;
    before = received().size();
  }
}

}  // namespace
}  // namespace game
