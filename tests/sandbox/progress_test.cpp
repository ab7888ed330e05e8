/*
 * Checks how a player's progress moves between the device and the server: login, the sync push,
 * passing a level, gifts, hints and the refill of energy. The tests send requests through
 * ServerTest and then read the record back with KeyInfo. Time stands still until a test adds to
 * now, and two equal forms within one second are the same bytes, so moving the clock is what
 * separates a new request from a retry.
 */
#include "sandbox/server_test.h"

namespace test {
namespace {

using nlohmann::json;

// The defaults match a new account, with level 1 and energy 10, so Push({}) is what a fresh
// install would send. Designated initialisers must name the fields in this order.
struct Progress {
  int level = 1;
  int energy = 10;
  int diamond = 0;
  int roleLvl = 1;
  int houseLvl = 1;
  int marryCnt = 0;
  std::string wives;
  int64_t lastUEnergyT = kServerStart;
};

// A login's push of local progress, as the client sends it.
wire::Pairs Push(const Progress& p) {
  wire::Pairs push = {{"userId", "player-1"},
                      {"level", std::to_string(p.level)},
                      {"round", "0"},
                      {"roleLevel", std::to_string(p.roleLvl)},
                      {"houseLevel", std::to_string(p.houseLvl)}};
  // An empty list leaves the field out altogether; it is not sent as an empty value.
  if (!p.wives.empty()) push.emplace_back("wives", p.wives);
  push.insert(push.end(), {{"energy", std::to_string(p.energy)},
                           {"lastUEnergyT", std::to_string(p.lastUEnergyT)},
                           {"nextWifeId", "0"},
                           {"marryCnt", std::to_string(p.marryCnt)},
                           {"serverTipCnt", "0"},
                           {"usedServerTipCnt", "0"},
                           {"remainCount", "0"},
                           {"typoLastAt", "0"},
                           {"localPassedCount", "0"},
                           {"diamond", std::to_string(p.diamond)},
                           {"festivalCoin", "0"},
                           {"fortuneGodLevel", "0"}});
  return push;
}

// The secret has to be the one that unlock_earn gave for this level. The ingots are what the pass
// claims to have earned.
json Pass(int64_t uid, int level, const std::string& secret, int ingots) {
  return {{"uid", uid}, {"lvl", level},      {"secret", secret},
          {"combo", 3}, {"diamond", ingots}, {"festivalCoin", 0}};
}

TEST_F(ServerTest, ANewAccountHasARealNextBrideNothingWornAndNothingBought) {
  // Posted by hand and not through Login, because the test looks at the whole login record and
  // Login returns the uid alone.
  const ServerReply login = Post("game/basic/login", {{"userId", "fresh"}, {"isRealName", "False"}});
  ASSERT_EQ(login.errcode(), 0) << login.body;
  const json& record = login.data();
  EXPECT_EQ(record.at("loginAt"), kStart);
  EXPECT_EQ(record.at("level"), 1);
  EXPECT_GT(record.at("nextWife").get<int>(), 0) << "0 would be a consolation, not a bride";
  EXPECT_TRUE(record.contains("eConf"));

  const json dress =
      Post("game/decorate/makeup", {{"uid", std::to_string(record.at("uid").get<int>())}, {"content", ""}})
          .data();
  // The worn outfit travels as JSON text inside a string, while the purchases are a real object.
  EXPECT_EQ(dress.at("makeup"), "{}");
  EXPECT_EQ(dress.at("purchase"), json::object());
}

TEST_F(ServerTest, AFreshInstallsPushTakesNothingBackAndAPushAheadIsTaken) {
  const int64_t uid = Login();
  server.SeedPlayer("player-1", 40);
  const json seeded = KeyInfo(uid);
  ASSERT_EQ(seeded.at("level"), 40);

  ASSERT_EQ(Post("game/sync/user", Push({})).errcode(), 0);
  EXPECT_EQ(KeyInfo(uid), seeded) << "level, ranks, wives and counters all stay";

  const int marryCnt = seeded.at("marryCnt");
  now += 1;
  // Level 43 is past the stored 40, so the push's energy and ingots replace the server's numbers.
  // Ranks are merged upwards instead: the pushed house 1 leaves the seeded one standing.
  const ServerReply ahead = Post("game/sync/user", Push({.level = 43,
                                                         .energy = 3,
                                                         .diamond = 120,
                                                         .roleLvl = seeded.at("roleLvl"),
                                                         .houseLvl = 1,
                                                         .marryCnt = marryCnt + 1,
                                                         .wives = "1"}));
  ASSERT_EQ(ahead.errcode(), 0) << ahead.body;
  const json after = KeyInfo(uid);
  EXPECT_EQ(after.at("level"), 43);
  EXPECT_EQ(after.at("energy"), 3);
  EXPECT_EQ(after.at("diamond"), 120);
  EXPECT_EQ(after.at("marryCnt"), marryCnt + 1);
  EXPECT_EQ(after.at("houseLvl"), seeded.at("houseLvl")) << "a lower rank in the push changes nothing";
  EXPECT_THAT(after.at("wives").get<std::vector<int>>(), testing::Contains(1));
}

TEST_F(ServerTest, ARetriedPassGrantsOnceAndARepeatedStartSpendsOnce) {
  const int64_t uid = Login();
  const int energy = KeyInfo(uid).at("energy");
  const std::string secret =
      SafePost("game/player/unlock_earn", {{"uid", uid}, {"lvl", 1}}).data().at("secret");
  // SafePost adds no opTime, so this repeats the first start exactly. The same secret comes back,
  // and one energy is spent for the two calls.
  EXPECT_EQ(SafePost("game/player/unlock_earn", {{"uid", uid}, {"lvl", 1}}).data().at("secret"), secret);
  EXPECT_EQ(KeyInfo(uid).at("energy"), energy - 1);
  EXPECT_EQ(KeyInfo(uid).at("round"), 1);

  // The scripted early close leaves the client without a reply, which Read turns into an
  // exception. The device can't tell whether its pass was counted, so it sends it again.
  server.Script({.kind = sandbox::Outcome::Kind::EarlyClose, .route = "game/player/pass_earn"});
  EXPECT_ANY_THROW(SafePost("game/player/pass_earn", Pass(uid, 1, secret, 5)).errcode());
  for (int retry = 0; retry < 2; ++retry)
    EXPECT_EQ(SafePost("game/player/pass_earn", Pass(uid, 1, secret, 5)).errcode(), 0);
  const json after = KeyInfo(uid);
  // Three sends of a pass worth 5 ingots add 5 and not 15, and the level goes from 1 to 2 once.
  EXPECT_EQ(after.at("diamond"), 5);
  EXPECT_EQ(after.at("level"), 2);
  EXPECT_EQ(after.at("round"), 0);
}

TEST_F(ServerTest, KeyInfoHandsBackEveryGrantAndSpend) {
  const int64_t uid = Login();
  const std::string id = std::to_string(uid);
  // The last three arguments come back as gtype, gid and count in the gift list below.
  server.AddGift("player-1", 2, -1, 4);
  ASSERT_EQ(Post("game/player/shareEnergy", {{"uid", "player-1"}, {"method", "2"}}).errcode(), 0);
  const ServerReply gifts = Post("game/gift/take", {{"uid", id}});
  EXPECT_EQ(gifts.data().at("gifts"), json::parse(R"([{"gtype":2,"gid":-1,"count":4}])"));
  EXPECT_EQ(Post("game/gift/take", {{"uid", id}}).data().at("gifts"), gifts.data().at("gifts"))
      << "the same bytes again are a retry, and get the same gifts";
  EXPECT_EQ(Post("game/player/useTip", {{"uid", id}}).errcode(), 0);
  EXPECT_EQ(Post("game/player/postRealName", {{"uid", id}}).data().at("diamond"), 20);
  now += 1;
  EXPECT_EQ(Post("game/player/postRealName", {{"uid", id}}).data().at("diamond"), 0) << "once an account";

  const json record = KeyInfo(uid);
  // A new account's 10 energy and the 2 from sharing make 12. The gift of 4 hints less the one
  // used makes 3.
  EXPECT_EQ(record.at("energy"), 12);
  EXPECT_EQ(record.at("tipCnt"), 3);
  EXPECT_EQ(record.at("diamond"), 20);
  EXPECT_EQ(record.at("hasGift"), false);
  // The clock has moved since the first take, so this is a new request and finds the gifts gone;
  // the hint count after it shows that nothing was added twice.
  EXPECT_EQ(Post("game/gift/take", {{"uid", id}}).data().at("gifts"), json::array());
  EXPECT_EQ(KeyInfo(uid).at("tipCnt"), 3);
}

TEST_F(ServerTest, AFormSentAgainWithTheSameBytesIsARetryAndALaterOneIsNot) {
  const int64_t uid = Login();
  const wire::Pairs share = {{"uid", "player-1"}, {"method", "2"}};
  // The clock stands still, so the three forms are equal and count as one share: 10 + 2 = 12.
  // After the step the same fields count again and give 14.
  for (int retry = 0; retry < 3; ++retry) EXPECT_EQ(Post("game/player/shareEnergy", share).errcode(), 0);
  EXPECT_EQ(KeyInfo(uid).at("energy"), 12);
  now += 1;
  Post("game/player/shareEnergy", share);
  EXPECT_EQ(KeyInfo(uid).at("energy"), 14);
}

TEST_F(ServerTest, EnergyRefillsByTheServersClockUpToTheCap) {
  const int64_t uid = Login();
  // Each start costs one energy, so seven levels take the account from 10 to 3. The pass must
  // follow its start, as it needs that start's secret and raises the level for the next one.
  for (int level = 1; level <= 7; ++level) {
    const std::string secret =
        SafePost("game/player/unlock_earn", {{"uid", uid}, {"lvl", level}}).data().at("secret");
    SafePost("game/player/pass_earn", Pass(uid, level, secret, 0));
  }
  EXPECT_EQ(KeyInfo(uid).at("energy"), 3);
  now += 3700;
  EXPECT_EQ(KeyInfo(uid).at("energy"), 6);
  // The first 3700 seconds brought 3. A longer wait at that rate would bring 6 to at least 9, so
  // stopping at 8 shows the cap. Grants may go past it, as the 10 of a new account does.
  now += 5000;
  EXPECT_EQ(KeyInfo(uid).at("energy"), 8);
}

}  // namespace
}  // namespace test
