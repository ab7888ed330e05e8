/*
 * Checks the routes by which a client reports rewards it has granted, by comparing the user record
 * before and after the reports. Report sends one reward and Counter reads one figure back from a
 * fresh record, so the tests see only what the server has kept. The clock stands still unless a
 * test moves it, which lets two reports fall in the same second.
 */
#include "sandbox/server_test.h"

namespace test {
namespace {

constexpr char kBonus[] = "game/welfare/got-free-reward";

// Rewards that the client granted by itself and reports, so that the next user record still carries them.
class WelfareRoutes : public ServerTest {
 protected:
  WelfareRoutes() : uid(Login()) {}

  // A from of 0 stands for the player who is logged in; another value reports for that uid
  // instead.
  ServerReply Report(const std::string& type, int num, bool isVideo = false, int64_t from = 0) {
    return Get(kBonus, {{"uid", std::to_string(from ? from : uid)},
                        {"type", type},
                        {"num", std::to_string(num)},
                        {"isVideo", isVideo ? "True" : "False"}});
  }
  int Counter(const std::string& name) { return KeyInfo(uid).at(name).get<int>(); }

  int64_t uid;
};

// Two rewards of one kind and amount may well come within one second (a popup's double, then the next
// caller's grant), so a report that comes again counts again.
TEST_F(WelfareRoutes, EachReportIsKeptInItsOwnCounterEvenTwiceInOneSecond) {
  const nlohmann::json before = KeyInfo(uid);
  // The first element spells out its type because the list's type is deduced from it; the plain
  // braces after it are then converted.
  for (const auto& [type, num] : {std::pair{"tipCnt", 15}, {"energy", 4}, {"diamond", 20}}) {
    ASSERT_EQ(Report(type, num).errcode(), 0) << type;
    ASSERT_EQ(Report(type, num).errcode(), 0) << type;
  }
  // Two reports of 15 make 30; a server that dropped the second as a repeat would show 15.
  EXPECT_EQ(Counter("tipCnt"), before.at("tipCnt").get<int>() + 30);
  EXPECT_EQ(Counter("energy"), before.at("energy").get<int>() + 8);
  EXPECT_EQ(Counter("diamond"), before.at("diamond").get<int>() + 40);
  EXPECT_EQ(Report("festival_coin", 3).errcode(), 0) << "lanterns are reported too";
}

TEST_F(WelfareRoutes, AFullScreenVideosEnergyIsKeptForTheNextRecord) {
  const int energy = Counter("energy");
  ASSERT_EQ(Get("game/welfare/full-ad-reward", {{"uid", std::to_string(uid)}}).errcode(), 0);
  EXPECT_EQ(Counter("energy"), energy + 1);
  // No account has this uid, so the reward must be refused and not credited to a new record.
  EXPECT_NE(Get("game/welfare/full-ad-reward", {{"uid", "999999"}}).errcode(), 0) << "nobody's";
}

TEST_F(WelfareRoutes, AMembersVideoRewardCountsTwice) {
  const int tips = Counter("tipCnt");
  ASSERT_EQ(Report("tipCnt", 5, /*isVideo=*/true).errcode(), 0);
  EXPECT_EQ(Counter("tipCnt"), tips + 5) << "not a member yet";

  ASSERT_TRUE(server.CreditPurchase("player-1", "vip_life"));
  // The count is read again after the purchase, so that tips which might come with it are not
  // taken for the reward's.
  const int member = Counter("tipCnt");
  now += 1;
  ASSERT_EQ(Report("tipCnt", 5, /*isVideo=*/true).errcode(), 0);
  EXPECT_EQ(Counter("tipCnt"), member + 10);
  ASSERT_EQ(Report("tipCnt", 15, /*isVideo=*/false).errcode(), 0);
  // The total since the purchase: 5 doubled to 10 for the video, then 15 taken as it stands.
  EXPECT_EQ(Counter("tipCnt"), member + 25) << "what the client has doubled itself counts as reported";
}

TEST_F(WelfareRoutes, AReportOfNothingKnownChangesNothing) {
  const nlohmann::json before = KeyInfo(uid);
  EXPECT_EQ(Report("", 5).errcode(), 0) << "a report without a kind is taken and counts nowhere";
  const struct {
    std::string type;
    int num;
    int64_t from;
    // An unknown kind and an amount out of range share one code, while an unknown player has its
    // own. The uid after the only account's belongs to nobody.
    int errcode;
  } cases[] = {{"gold", 5, 0, 40001},
               {"tipCnt", -5, 0, 40001},
               {"tipCnt", 100001, 0, 40001},
               {"tipCnt", 5, uid + 1, 40004}};
  for (const auto& bad : cases) {
    now += 1;
    EXPECT_EQ(Report(bad.type, bad.num, false, bad.from).errcode(), bad.errcode) << bad.type << bad.num;
  }
  const nlohmann::json after = KeyInfo(uid);
  for (const char* counter : {"tipCnt", "energy", "diamond"})
    EXPECT_EQ(after.at(counter), before.at(counter));
}

}  // namespace
}  // namespace test
