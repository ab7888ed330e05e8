/*
 * Checks what the server keeps on disk and what leaves it untouched: a restart, a data file that
 * cannot be read, and scripted outages and refusals. The tests compare records read through
 * KeyInfo before and after, and one looks into the data folder itself.
 */
#include <fstream>

#include "sandbox/server_test.h"

namespace test {
namespace {

using nlohmann::json;

TEST_F(ServerTest, EverythingOutlastsARestart) {
  const int64_t uid = Login();
  Post("game/book/add", {{"uid", std::to_string(uid)}, {"str", "画龙点睛"}});
  // Kept in a variable so that the second post repeats the first field for field.
  const wire::Pairs share = {{"uid", "player-1"}, {"method", "2"}};
  Post("game/player/shareEnergy", share);
  const json before = KeyInfo(uid);

  Restart();
  EXPECT_EQ(KeyInfo(uid), before);
  EXPECT_EQ(Login(), uid);
  Post("game/player/shareEnergy", share);
  EXPECT_EQ(KeyInfo(uid).at("energy"), before.at("energy")) << "a retry is known after a restart too";
  EXPECT_EQ(Get("game/book/get", {{"uid", std::to_string(uid)}}).data().at("book"), json({"画龙点睛"}));
}

TEST_F(ServerTest, DataThatCannotBeReadIsSetAsideAndANewStartIsMade) {
  server.Stop();
  // The server is stopped before its file is overwritten, and the unnamed stream closes at the end
  // of this statement, so all 4096 bytes are written before Start() opens it.
  std::ofstream(dataFolder / "local_server.sqlite", std::ios::binary | std::ios::trunc)
      << std::string(4096, 'x');
  Start();
  // The new data numbers its players from 1 again.
  EXPECT_EQ(Login(), 1);
  std::ifstream aside(dataFolder / "local_server.sqlite.unreadable-1", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), std::string(4096, 'x'));
}

TEST_F(ServerTest, ScriptedOutagesAndRefusalsChangeNothing) {
  const int64_t uid = Login();
  const json before = KeyInfo(uid);
  // Names no route, so the two outages fall on two different ones.
  server.Script({.kind = sandbox::Outcome::Kind::Outage, .times = 2});
  EXPECT_EQ(Get("handshake", {}).status, 503);
  EXPECT_EQ(Post("game/player/shareEnergy", {{"uid", "player-1"}, {"method", "2"}}).status, 503);
  EXPECT_EQ(Get("handshake", {}).status, 200) << "two, and no more";

  server.Script({.kind = sandbox::Outcome::Kind::Refusal,
                 .route = "game/player/pass_earn",
                 .times = 0,
                 .errcode = 45001,
                 .errmsg = "维护中"});
  const ServerReply refused =
      SafePost("game/player/pass_earn",
               {{"uid", uid}, {"lvl", 1}, {"secret", ""}, {"combo", 0}, {"diamond", 9}, {"festivalCoin", 0}});
  EXPECT_EQ(refused.errcode(), 45001);
  EXPECT_EQ(refused.envelope.at("errmsg"), "维护中");
  // Also covers the share that met the outage above, as the copy was taken before both.
  EXPECT_EQ(KeyInfo(uid), before);

  server.ClearScripts();
  server.SetDelay(std::chrono::milliseconds(200));
  // Measured in real time, not on the game's clock, and only from below, since a slow machine may
  // take longer.
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(Get("handshake", {}).status, 200);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200));
}

}  // namespace
}  // namespace test
