/*
 * Scripts faults into the sandbox server and compares what the client gets with what the player's
 * record keeps. Each test logs in, notes the energy, scripts a fault, sends a request and reads
 * the record back through KeyInfo. Requests left without an answer run on a second thread, so that
 * the test can meanwhile look at the server, move its clock or clear its scripts.
 */
#include <httplib.h>

#include <future>

#include "sandbox/server_test.h"

namespace test {
namespace {

using nlohmann::json;
using Kind = sandbox::Outcome::Kind;

TEST_F(ServerTest, ScriptedFaultsChangeNothingOrBreakOnlyTheReply) {
  const int64_t uid = Login();
  const json start = {{"uid", uid}, {"lvl", 1}};
  const int energy = KeyInfo(uid).at("energy");

  server.Script({.kind = Kind::ServerError, .route = "game/player/unlock_earn", .errcode = 50001});
  const ServerReply broken = SafePost("game/player/unlock_earn", start);
  EXPECT_EQ(broken.status, 500);
  EXPECT_EQ(broken.errcode(), 50001) << "the envelope carries the server's own code";
  EXPECT_EQ(KeyInfo(uid).at("energy"), energy) << "nothing was spent";

  server.Script({.kind = Kind::Silence, .route = "game/player/unlock_earn"});
  // The call blocks until the server lets go of it, so the scripts must be cleared before get()
  // below, or the test would wait on itself.
  auto silent = std::async(std::launch::async, [&] { return SafePost("game/player/unlock_earn", start); });
  EXPECT_EQ(silent.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout) << "no answer";
  // The script is used up once the request meets it, though the reply is still held back.
  EXPECT_EQ(server.ScriptsLeft(), 0);
  server.ClearScripts();
  EXPECT_EQ(silent.get().status, 503);
  EXPECT_EQ(KeyInfo(uid).at("energy"), energy);

  server.Script({.kind = Kind::WrongTypes, .route = "game/player/unlock_earn"});
  const ServerReply wrong = SafePost("game/player/unlock_earn", start);
  EXPECT_EQ(wrong.errcode(), 0);
  EXPECT_EQ(wrong.data().at("lvl"), "1") << "a number as text";
  EXPECT_TRUE(wrong.data().at("secret").is_null()) << "text as null";
  EXPECT_EQ(KeyInfo(uid).at("energy"), energy - 1) << "carried out all the same";

  server.Script({.kind = Kind::OutOfRange, .route = "game/gift/take"});
  server.AddGift("player-1", 2, -1, 4);
  // The gift put in as 2, -1, 4 is reported as 987654, 987654, -3, yet it counts as taken: hasGift
  // is false afterwards.
  const json gifts = Post("game/gift/take", {{"uid", std::to_string(uid)}}).data().at("gifts");
  EXPECT_EQ(gifts, json::parse(R"([{"gtype":987654,"gid":987654,"count":-3}])"))
      << "ids that name nothing, a negative count";
  EXPECT_EQ(KeyInfo(uid).at("hasGift"), false);
  EXPECT_EQ(server.Routes().back(), "game/player/keyInfo");
}

TEST_F(ServerTest, ARefusedLineAndATimeOutChangeNothingAndEndAsScripted) {
  using namespace std::chrono_literals;
  const int64_t uid = Login();
  const json start = {{"uid", uid}, {"lvl", 1}};
  const int energy = KeyInfo(uid).at("energy");
  const std::string url = server.url();

  server.Script({.kind = Kind::ConnectionRefused});
  httplib::Client client(url.substr(0, url.size() - 1));
  EXPECT_EQ(client.Get("/game/player/keyInfo").error(), httplib::Error::Connection) << "nothing listens";
  // A refused call never reaches the server and so uses up no script; the clear ends the refusal.
  EXPECT_EQ(server.ScriptsLeft(), 1);
  server.ClearScripts();
  EXPECT_EQ(server.url(), url) << "the game keeps its address";
  EXPECT_EQ(KeyInfo(uid).at("energy"), energy) << "and the server its data";

  // Held on the game's clock, which here moves only when told.
  server.Script({.kind = Kind::TimeOut, .route = "game/player/unlock_earn", .times = 2});
  auto held = std::async(std::launch::async, [&] { return SafePost("game/player/unlock_earn", start); });
  EXPECT_EQ(held.wait_for(300ms), std::future_status::timeout) << "no answer while the client waits";
  // Real time does not free the request, as the 300 ms above show; 31 seconds on the game's clock
  // do.
  now += 31;
  ASSERT_EQ(held.wait_for(10s), std::future_status::ready) << "let go once past the client's patience";
  EXPECT_EQ(held.get().status, 503);
  // The second of the two scripted times. The clock stands still now, so the clear alone ends the
  // wait.
  held = std::async(std::launch::async, [&] { return SafePost("game/player/unlock_earn", start); });
  EXPECT_EQ(held.wait_for(300ms), std::future_status::timeout);
  server.ClearScripts();
  EXPECT_EQ(held.wait_for(10s), std::future_status::ready) << "a clear lets go too";
  EXPECT_EQ(KeyInfo(uid).at("energy"), energy) << "nothing was spent";
}

}  // namespace
}  // namespace test
