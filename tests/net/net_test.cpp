/*
 * Points the client at a loopback server with a fixed key and clock, records what arrives and
 * plays frames until a reply is delivered. Requests are recorded on the server's threads while the
 * test reads and sets answers on its own, so one mutex guards both the list and the answer.
 */
#include "net/net_test.h"

#include <utility>

#include "framework/time/time_util.h"

namespace test {

NetTest::NetTest() {
  game::HttpClient& client = game::HttpClient::Instance();
  client.Url = server.Url("/");
  client.keySource = [] { return kKey; };
  // The difference is client minus server: a client clock at 1700000100 gives 100, and the server
  // time then reads 1700000000.
  game::TimeUtil::SetTimeDiff(game::TimeUtil::ClientTime() - kServerTime);
  Reply("{}");
}

void NetTest::SetAnswer(Answer answer) {
  const std::scoped_lock lock(mutex_);
  answer_ = std::move(answer);
}

void NetTest::Reply(std::string body, std::string contentType) {
  SetAnswer(
      [body = std::move(body), contentType = std::move(contentType)](
          const httplib::Request&, httplib::Response& response) { response.set_content(body, contentType); });
}

std::vector<NetTest::Received> NetTest::received() const {
  const std::scoped_lock lock(mutex_);
  return received_;
}

std::shared_ptr<game::HttpContext> NetTest::Exchange(const game::Requets::Base& request) {
  return Await(request.Send());
}

std::shared_ptr<game::HttpContext> NetTest::Await(const std::shared_ptr<game::HttpContext>& context) {
  EXPECT_TRUE(driver.WaitFor([&] { return context->done; })) << "never delivered";
  return context;
}

void NetTest::Record(const httplib::Request& request, httplib::Response& response) {
  Answer answer;
  {
    const std::scoped_lock lock(mutex_);
    received_.push_back(
        {request.method, request.target, request.get_header_value("Content-Type"), request.body});
    // Copied so that it can run outside the lock; an answer that holds its reply back would
    // otherwise block SetAnswer and received.
    answer = answer_;
  }
  answer(request, response);
}

}  // namespace test
