#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "net/http_client.h"
#include "net/request_base.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace test {

// The game server played by a loopback server that records what arrives and answers as `Answer` says.
class NetTest : public EngineTest {
 protected:
  struct Received {
    std::string method;
    // The raw path and query.
    std::string target;
    std::string contentType;
    std::string body;
  };
  using Answer = std::function<void(const httplib::Request&, httplib::Response&)>;

  static constexpr int64_t kServerTime = 1'700'000'000;
  static constexpr int kKey = 0x5A;

  NetTest();
  // Lets held replies end, so that the server can stop.
  ~NetTest() override { released = true; }

  void SetAnswer(Answer answer);
  void Reply(std::string body, std::string contentType = "application/json");
  std::vector<Received> received() const;

  // Plays frames until it is delivered.
  std::shared_ptr<game::HttpContext> Exchange(const game::Requets::Base& request);
  std::shared_ptr<game::HttpContext> Await(const std::shared_ptr<game::HttpContext>& context);

  std::atomic<bool> released = false;

 private:
  void Record(const httplib::Request& request, httplib::Response& response);

  mutable std::mutex mutex_;
  std::vector<Received> received_;
  Answer answer_;

 protected:
  LoopbackServer server{[this](httplib::Server& routes) {
    routes.Get(".*", [this](const auto& request, auto& response) { Record(request, response); });
    routes.Post(".*", [this](const auto& request, auto& response) { Record(request, response); });
  }};
};

}  // namespace test
