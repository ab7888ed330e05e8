#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "net/net_test.h"
#include "net/requests.h"

namespace game {
namespace {

using namespace std::chrono_literals;

// The reply comes in parts that the test lets go one by one, on virtual time that runs on its own.
class HttpTimingTest : public test::NetTest {
 protected:
  // Shared with the server's threads, which may outlive the fixture's own members.
  struct Gate {
    std::vector<std::string> parts = {R"({"errcode":0,)", R"("data":)", R"({"n":1})", "}"};
    std::atomic<int> allowed = 0, written = 0;
    std::atomic<bool> released = false;
  };

  HttpTimingTest() {
    driver.waitsForWork = false;
    SetAnswer([gate = gate](const httplib::Request&, httplib::Response& response) {
      response.set_chunked_content_provider("application/json", [gate](size_t, httplib::DataSink& sink) {
        while (gate->allowed == gate->written && !gate->released) std::this_thread::sleep_for(1ms);
        if (gate->released) return false;
        const std::string& part = gate->parts[gate->written];
        if (!sink.write(part.data(), part.size())) return false;
        if (++gate->written == static_cast<int>(gate->parts.size())) sink.done();
        return true;
      });
    });
  }
  ~HttpTimingTest() override { gate->released = true; }

  // Lets the next part go, and waits until it has left the server.
  void SendPart() {
    ++gate->allowed;
    while (gate->written < gate->allowed) std::this_thread::sleep_for(1ms);
  }

  const std::shared_ptr<Gate> gate = std::make_shared<Gate>();
};

TEST_F(HttpTimingTest, AReplyThatKeepsComingNeverTimesOut) {
  const auto context = Requets::Ping().Send();
  for (size_t i = 0; i < gate->parts.size(); ++i) {
    driver.Wait(4);
    ASSERT_FALSE(context->done) << "after part " << i;
    SendPart();
  }
  ASSERT_TRUE(driver.WaitFor([&] { return context->done; }, 1));
  EXPECT_EQ(context->code, 0);
  EXPECT_EQ((*context->response)["data"]["n"], 1);
}

TEST_F(HttpTimingTest, ARequestTimesOutTenSecondsAfterItWasSentWithoutAByte) {
  const auto silent = Requets::Ping().Send();
  driver.Wait(9.9);
  EXPECT_FALSE(silent->done);
  driver.Wait(0.2);
  ASSERT_TRUE(silent->done);
  EXPECT_EQ(silent->code, -1);
  EXPECT_EQ(silent->error, "网络错误");
  EXPECT_TRUE(Logged("访问超时"));
  EXPECT_FALSE(HttpClient::Instance().IsBusy());
}

TEST_F(HttpTimingTest, AReplyThatStopsTimesOutFiveSecondsAfterItsLastBytes) {
  const auto stalled = Requets::Ping().Send();
  driver.Wait(1);
  SendPart();
  driver.Wait(4.5);
  EXPECT_FALSE(stalled->done);
  driver.Wait(1);
  EXPECT_TRUE(stalled->done);
  EXPECT_EQ(stalled->code, -1);
  EXPECT_FALSE(HttpClient::Instance().IsBusy());
}

}  // namespace
}  // namespace game
