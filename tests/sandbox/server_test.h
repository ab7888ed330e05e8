#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <string>

#include "sandbox/client_wire.h"
#include "sandbox/game_server.h"
#include "support/temp_folder.h"

namespace test {

// When the server's clock starts.
inline constexpr int64_t kServerStart = 1772416800;

// One answer of the server as the client would see it.
struct ServerReply {
  int status = 0;
  // The reply envelope, descrambled; null when the body is not JSON.
  nlohmann::json envelope;
  std::string body;

  int errcode() const { return envelope.value("errcode", -1); }
  const nlohmann::json& data() const { return envelope.at("data"); }
};

// The stand-in server on a scratch data folder and a clock that moves only when told, spoken to over real
// HTTP with bytes that the test builds.
class ServerTest : public testing::Test {
 protected:
  static constexpr int64_t kStart = kServerStart;

  // Bags stay out of the replies of tests about other routes.
  explicit ServerTest(bool cashBags = false) : cashBags_(cashBags) { Start(); }

  void Start(sandbox::Event event = sandbox::Event::None);
  // Stops and starts again on the same data.
  void Restart(sandbox::Event event = sandbox::Event::None);

  ServerReply Post(const std::string& route, const wire::Pairs& fields);
  ServerReply Get(const std::string& route, const wire::Pairs& fields);
  ServerReply SafePost(const std::string& route, const nlohmann::json& fields, int key = 77);
  // Any bytes, to any route.
  ServerReply Raw(const std::string& route, const std::string& body, const std::string& contentType);

  // Logs the account in, as a new one when it is, and answers the player's uid.
  int64_t Login(const std::string& userId = "player-1");
  // The user record that the key-info route answers.
  nlohmann::json KeyInfo(int64_t uid);
  std::string OpTime() const { return std::to_string(now.load()); }

  TempFolder dataFolder;
  std::atomic<int64_t> now = kStart;
  // None unless a test sets one before it starts the server again.
  sandbox::TestAccount testAccount;
  sandbox::GameServer server;

 private:
  bool cashBags_;
};

}  // namespace test
