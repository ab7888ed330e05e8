/*
 * Plays the daily lottery, the festival draw and the lantern double through the server's routes
 * and checks each prize against the player's record. The fixture logs in one player and wraps each
 * route in a helper; the tests then add up what the replies promise and compare it with KeyInfo,
 * the chip ledger or the festival's coin count. Helpers that draw, pass a level or ask for the
 * double move the shared clock on a second first, while those that only read leave it alone. The
 * festival tests must restart the server with the event on before they draw.
 */
#include <map>
#include <set>

#include "sandbox/server_test.h"

namespace test {
namespace {

using nlohmann::json;

constexpr int64_t kDay = 24 * 3600;

// The daily lottery, the festival's draw and its lantern double, as the server pays them.
class LotteryRoutes : public ServerTest {
 protected:
  // The login runs while the fixture is being built, so the base class must have the server
  // answering by the end of its own constructor.
  LotteryRoutes() : uid(Login()) {}

  std::string Uid() const { return std::to_string(uid); }
  json Counts() {
    const ServerReply reply = Get("game/lottery/count", {{"uid", Uid()}});
    EXPECT_EQ(reply.errcode(), 0) << reply.body;
    return reply.data();
  }
  ServerReply Draw() {
    now += 1;
    return Post("game/lottery/start", {{"uid", Uid()}});
  }
  ServerReply FestivalDraw() {
    now += 1;
    return Post("game/festival/lottery", {{"uid", Uid()}});
  }
  json Festival() { return Post("game/festival/info", {{"uid", Uid()}}).data(); }
  // The ids of the chips the player holds. The ledger keys its counts by id as text, hence stoi;
  // the counts are dropped, so a chip won twice looks the same as one won once.
  std::set<int> Chips() {
    std::set<int> chips;
    // Copied into a local because items() only refers to the object it walks, and the reply is
    // gone once this statement ends.
    const json got = Post("game/chall/chipInfo", {{"uid", Uid()}}).data().at("got");
    for (const auto& [chip, count] : got.items()) chips.insert(std::stoi(chip));
    return chips;
  }
  // A failed ASSERT leaves only this helper, not the test that called it; the coin checks after it
  // would then fail as well.
  void Pass(int level, int lanterns) {
    now += 1;
    const ServerReply reply =
        SafePost("game/player/pass_earn",
                 {{"uid", uid}, {"lvl", level}, {"combo", 0}, {"diamond", 0}, {"festivalCoin", lanterns}});
    ASSERT_EQ(reply.errcode(), 0) << reply.body;
  }
  // num is what the game asks for; how much is paid is up to the server.
  ServerReply Double(int num) {
    now += 1;
    return Get(
        "game/welfare/got-free-reward",
        {{"uid", Uid()}, {"type", "festival_coin"}, {"num", std::to_string(num)}, {"isVideo", "False"}});
  }

  int64_t uid;
};

TEST_F(LotteryRoutes, FreeDrawsGoFirstThenPaidOnesUntilTheDayIsSpent) {
  EXPECT_EQ(Counts(), (json{{"freeLeft", 1}, {"costLeft", 3}}));
  // The counts after each draw: the first takes the free one and leaves the three paid ones whole,
  // then these go from 3 to 0. The fifth draw is refused.
  const std::pair<int, int> after[] = {{0, 3}, {0, 2}, {0, 1}, {0, 0}};
  for (const auto& [freeLeft, costLeft] : after) {
    const ServerReply reply = Draw();
    ASSERT_EQ(reply.errcode(), 0) << reply.body;
    EXPECT_EQ(reply.data().at("freeLeft"), freeLeft);
    EXPECT_EQ(reply.data().at("costLeft"), costLeft);
  }
  EXPECT_EQ(Draw().errcode(), 42001) << "the day's draws are spent";
  EXPECT_EQ(Counts(), (json{{"freeLeft", 0}, {"costLeft", 0}}));
  now += kDay;
  EXPECT_EQ(Counts(), (json{{"freeLeft", 1}, {"costLeft", 3}})) << "a new day, new draws";
}

// Over many days every prize reaches the server's record: the counted ones in the counters, a wife in the
// list (never one the player has) and a chip in the ledger.
TEST_F(LotteryRoutes, EveryPrizeIsPaidOnceAndNoWifeComesTwice) {
  std::map<int, int> counted;
  std::vector<int> wives;
  std::set<int> chips;
  json before = KeyInfo(uid);
  // 40 days of 4 draws make 160, each day using up its one free and three paid draws. Without the
  // step to the next day the fifth draw would fail the assertion.
  for (int day = 0; day < 40; ++day, now += kDay) {
    for (int draw = 0; draw < 4; ++draw) {
      const ServerReply reply = Draw();
      ASSERT_EQ(reply.errcode(), 0) << reply.body;
      const int type = reply.data().at("lType"), count = reply.data().at("count"),
                id = reply.data().at("lID");
      if (type == 11) wives.push_back(id);
      if (type == 21) chips.insert(id);
      // Wives and chips are named by lID and checked apart; for the other types count is the
      // amount to add to a counter.
      if (type != 11 && type != 21) counted[type] += count;
    }
  }
  const json after = KeyInfo(uid);
  const std::pair<int, const char*> counters[] = {{1, "energy"}, {2, "tipCnt"}, {31, "diamond"}};
  for (const auto& [type, name] : counters) {
    EXPECT_GT(counted[type], 0) << name;
    // The sums must match exactly, so neither the paid draws nor the forty days passing may move
    // these counters in any other way.
    EXPECT_EQ(after.at(name).get<int>(), before.at(name).get<int>() + counted[type]) << name;
  }
  EXPECT_EQ(std::set<int>(wives.begin(), wives.end()), (std::set<int>{45, 50, 51}))
      << "each of the pool once, then no more";
  // The list keeps repeats, which the set above hides: three entries for three ids mean that none
  // came twice.
  EXPECT_EQ(wives.size(), 3u);
  for (const int wife : wives) EXPECT_THAT(after.at("wives"), testing::Contains(wife));
  EXPECT_FALSE(chips.empty());
  for (const int chip : chips) EXPECT_TRUE(Chips().contains(chip)) << chip;
}

TEST_F(LotteryRoutes, EachFestivalDrawWinsAPrizeNotYetWonAndSpendsItsLanterns) {
  Restart(sandbox::Event::Festival);
  EXPECT_NE(FestivalDraw().errcode(), 0) << "no lanterns yet";
  EXPECT_EQ(Festival().at("gainList"), json::array());
  // A draw costs 10 lanterns, so 75 pay for seven at most; the pool must not be larger for the
  // loop below to empty it.
  Pass(1, 75);
  const size_t prizes = Festival().at("lotteryList").size();
  std::set<std::string> won;
  for (size_t draw = 1; draw <= prizes; ++draw) {
    const ServerReply reply = FestivalDraw();
    ASSERT_EQ(reply.errcode(), 0) << reply.body;
    const json& data = reply.data();
    const std::string prize = data.at("lotteryResult");
    EXPECT_TRUE(won.insert(prize).second) << "won again: " << prize;
    EXPECT_EQ(data.at("gainList").size(), draw);
    EXPECT_EQ(data.at("coin"), 75 - 10 * static_cast<int>(draw));
    // The random chip is a real one, issued to the ledger.
    EXPECT_EQ(data.at("exts").size(), prize == "4" ? 1u : 0u) << prize;
    for (const int chip : data.at("exts")) EXPECT_TRUE(Chips().contains(chip)) << chip;
  }
  EXPECT_THAT(KeyInfo(uid).at("wives"), testing::Contains(52)) << "the festival's companion";
  EXPECT_NE(FestivalDraw().errcode(), 0) << "everything is won";
  // The refused draw took no lanterns: the count is still that of the last one won.
  EXPECT_EQ(Festival().at("coin"), 75 - 10 * static_cast<int>(prizes));

  Restart(sandbox::Event::None);
  EXPECT_NE(FestivalDraw().errcode(), 0) << "no draws once the festival is over";
}

TEST_F(LotteryRoutes, TheLanternDoublePaysOnceUpToTheLastLevelsLanterns) {
  Restart(sandbox::Event::Festival);
  ASSERT_EQ(Double(30).errcode(), 0);
  EXPECT_EQ(Festival().at("coin"), 0) << "nothing to double before a festival level";
  Pass(1, 30);
  ASSERT_EQ(Double(30).errcode(), 0);
  EXPECT_EQ(Festival().at("coin"), 60);
  ASSERT_EQ(Double(30).errcode(), 0);
  EXPECT_EQ(Festival().at("coin"), 60) << "paid once";
  Pass(2, 28);
  // The coins stand at 60 + 28 = 88; asking for 1000 adds only the 28 of level 2, which makes 116.
  ASSERT_EQ(Double(1000).errcode(), 0);
  EXPECT_EQ(Festival().at("coin"), 60 + 28 + 28) << "no more than the level's lanterns";
  ASSERT_TRUE(server.CreditPurchase("player-1", "vip_life"));
  Pass(3, 30);
  // For a member 90 is three times the level's 30 and is paid in full: 116 + 30 + 90 = 236.
  ASSERT_EQ(Double(90).errcode(), 0);
  EXPECT_EQ(Festival().at("coin"), 116 + 30 + 90) << "a member's double asks three times as many";
}

}  // namespace
}  // namespace test
