/*
 * Checks the game rules that the server enforces itself: ranks and weddings, dress, the idiom
 * book, video seeds, hints and the seasonal events. The tests bring a player to a known state with
 * SeedPlayer, a gift or a progress push, call a route, and compare the record or the reply.
 * Refusals arrive as error codes. Where the clock matters, a helper moves now before it posts, so
 * that equal calls are not taken for retries.
 */
#include "sandbox/server_test.h"

namespace test {
namespace {

using nlohmann::json;

// The device's progress push of a player with the server's own ranks and draws, at `level`, owning `wives`.
wire::Pairs PushOf(const json& record, int level, const std::string& wives) {
  // Ranks and draws are copied from the record, so the push changes neither. What moves the player
  // on is the level and, if given, the wives.
  wire::Pairs push{{"userId", "player-1"},
                   {"level", std::to_string(level)},
                   {"round", "0"},
                   {"roleLevel", std::to_string(record.at("roleLvl").get<int>())},
                   {"houseLevel", std::to_string(record.at("houseLvl").get<int>())},
                   {"energy", "50"},
                   {"lastUEnergyT", "0"},
                   {"nextWifeId", "0"},
                   {"marryCnt", std::to_string(record.at("marryCnt").get<int>())},
                   {"serverTipCnt", "0"},
                   {"usedServerTipCnt", "0"},
                   {"remainCount", "0"},
                   {"typoLastAt", "0"},
                   {"localPassedCount", "0"},
                   {"diamond", "0"},
                   {"festivalCoin", "0"},
                   {"fortuneGodLevel", "0"}};
  if (!wives.empty()) push.emplace_back("wives", wives);
  return push;
}

TEST_F(ServerTest, RanksAndWeddingsGoUpOnlyAsFarAsTheTableAsks) {
  const int64_t uid = Login();
  EXPECT_EQ(SafePost("game/player/role_up_safe", {{"uid", uid}}).errcode(), 42001)
      << "level 1 asks for rank 1";
  // Seeding gives the ranks that the level asks for, so there is again nothing to raise.
  server.SeedPlayer("player-1", 2);
  EXPECT_EQ(SafePost("game/player/role_up_safe", {{"uid", uid}}).errcode(), 42001) << "seeded with rank 2";

  server.SeedPlayer("player-1", 10);
  json record = KeyInfo(uid);
  // Read before the wedding, which puts another bride in nextWife.
  const int bride = record.at("nextWife");
  const int draws = record.at("marryCnt");
  // The level goes to 20 while the ranks stay as seeded for level 10. This gap is what leaves room
  // for a house upgrade below.
  ASSERT_EQ(Post("game/sync/user", PushOf(record, 20, {})).errcode(), 0);
  const ServerReply wedding = SafePost("game/player/call_hero_safe", {{"uid", uid}});
  ASSERT_EQ(wedding.errcode(), 0) << wedding.body;
  EXPECT_EQ(wedding.data().at("success"), 0);
  record = KeyInfo(uid);
  EXPECT_EQ(record.at("marryCnt"), draws + 1);
  // The reply's cnt is the next bride's id here, not a count.
  EXPECT_EQ(record.at("nextWife"), wedding.data().at("cnt"));
  EXPECT_THAT(record.at("wives").get<std::vector<int>>(), testing::Contains(bride));
  EXPECT_EQ(SafePost("game/player/house_up_safe", {{"uid", uid}}).errcode(), 0)
      << "level 20 asks for house 3";
  // This call carries the same fields as the one before it, yet it is judged anew and refused,
  // since the first already reached house 3.
  EXPECT_EQ(SafePost("game/player/house_up_safe", {{"uid", uid}}).errcode(), 42001) << "and no more";
  EXPECT_EQ(KeyInfo(uid).at("houseLvl"), 3);
}

// The game keeps a next bride whom a prize gave the player until its sedans draw another there, so the server
// keeps her too: neither the prize nor the push after it draws anew, and her wedding adds no bride that the
// game did not show; the one it showed comes with its next push.
TEST_F(ServerTest, ANextBrideWonAsAPrizeStaysTheNextOneUntilHerWedding) {
  const int64_t uid = Login();
  server.SeedPlayer("player-1", 10);
  const json seeded = KeyInfo(uid);
  const int bride = seeded.at("nextWife");
  // An id of 0 would stand for no bride, and the prize below needs a real one.
  ASSERT_GT(bride, 0);
  server.AddGift("player-1", 11, bride, 1);
  ASSERT_EQ(Post("game/gift/take", {{"uid", std::to_string(uid)}}).errcode(), 0);
  // The push reports the prize bride as owned and raises the level to 20 before the wedding is
  // asked for.
  ASSERT_EQ(Post("game/sync/user", PushOf(seeded, 20, std::to_string(bride))).errcode(), 0);
  json record = KeyInfo(uid);
  EXPECT_EQ(record.at("nextWife"), bride);
  const std::vector<int> owned = record.at("wives");
  EXPECT_THAT(owned, testing::Contains(bride));

  const ServerReply wedding = SafePost("game/player/call_hero_safe", {{"uid", uid}});
  ASSERT_EQ(wedding.errcode(), 0) << wedding.body;
  record = KeyInfo(uid);
  // The bride was in the list before her wedding, so the list stays as it was, while the draw
  // still counts and nextWife moves on.
  EXPECT_EQ(record.at("wives"), owned) << "no bride that the game did not show";
  EXPECT_EQ(record.at("marryCnt"), seeded.at("marryCnt").get<int>() + 1);
  EXPECT_EQ(record.at("nextWife"), wedding.data().at("cnt"));
  EXPECT_NE(record.at("nextWife"), bride);
}

TEST_F(ServerTest, OnlyOwnedDressCanBeWornAndEachItemIsBoughtOnce) {
  const int64_t uid = Login();
  const std::string id = std::to_string(uid);
  // The step keeps two equal outfits from being the same bytes.
  const auto wear = [&](const char* outfit) {
    now += 1;
    return Post("game/decorate/makeup", {{"uid", id}, {"content", outfit}});
  };
  EXPECT_EQ(wear(R"({"Ground":2})").errcode(), 42006) << "it opens at level 20";
  EXPECT_EQ(Post("game/decorate/buy", {{"uid", id}, {"dtype", "Ground"}, {"did", "4"}}).errcode(), 42003);
  server.SeedPlayer("player-1", 20);
  // The clock step inside wear also matters for the purchase below: in the same second it would
  // equal the one refused above and could be answered as its retry.
  const ServerReply worn = wear(R"({"Ground":2,"Adorn":0})");
  ASSERT_EQ(worn.errcode(), 0) << worn.body;
  // Compared as parsed JSON, so the order of the keys in the text does not matter.
  EXPECT_EQ(json::parse(worn.data().at("makeup").get<std::string>()),
            json::parse(R"({"Adorn":0,"Ground":2})"));

  EXPECT_EQ(Post("game/decorate/buy", {{"uid", id}, {"dtype", "Ground"}, {"did", "4"}}).errcode(), 0);
  EXPECT_EQ(Post("game/decorate/buy", {{"uid", id}, {"dtype", "Ground"}, {"did", "4"}}).errcode(), 0)
      << "a retry";
  // In a new second the same purchase is no longer a retry but a second one, and is refused
  // because the item is owned.
  now += 1;
  EXPECT_EQ(Post("game/decorate/buy", {{"uid", id}, {"dtype", "Ground"}, {"did", "4"}}).errcode(), 42007);
  EXPECT_EQ(Post("game/decorate/buy", {{"uid", id}, {"dtype", "Ground"}, {"did", "6"}}).errcode(), 42008);
  // The 150 was taken once, though three purchases of item 4 were sent after the seeding.
  EXPECT_EQ(KeyInfo(uid).at("diamond"), 9999 - 150);
  EXPECT_EQ(wear(R"({"Ground":4})").data().at("purchase"), json::parse(R"({"Ground":[4]})"));
}

TEST_F(ServerTest, TheBookKeepsItsOrderAndWhatEachDeviceQueued) {
  const int64_t uid = Login();
  const std::string id = std::to_string(uid);
  Post("game/book/add", {{"uid", id}, {"str", "画龙点睛"}});
  Post("game/book/add", {{"uid", id}, {"str", "守株待兔"}});
  // The userId works here in place of the numeric uid and reaches the same book.
  Post("game/book/del", {{"uid", "player-1"}, {"str", "画龙点睛"}});
  // A report is accepted but leaves the book as it is; the idiom does not show up below.
  EXPECT_EQ(Post("game/book/report", {{"uid", id}, {"str", "画蛇添足"}}).errcode(), 0);
  // The device's queued changes travel with the read. The idiom already in the book keeps its
  // place and is not doubled, the new one goes to the end, and deleting one that is not there
  // changes nothing.
  const ServerReply book =
      Get("game/book/get", {{"uid", id}, {"add", "亡羊补牢,守株待兔"}, {"del", "井底之蛙"}});
  EXPECT_EQ(book.data().at("book"), json({"守株待兔", "亡羊补牢"}));
}

TEST_F(ServerTest, EachWatchedVideoGetsTheSeedForTheNextReport) {
  const int64_t uid = Login();
  const ServerReply first =
      SafePost("game/earn/ad_count", {{"uid", uid}, {"seed", nullptr}, {"adType", "energy"}});
  ASSERT_EQ(first.errcode(), 0);
  const std::string seed = first.data().at("seed");
  EXPECT_FALSE(seed.empty());
  const ServerReply next = SafePost("game/earn/ad_count", {{"uid", uid}, {"seed", seed}, {"adType", "tip"}});
  EXPECT_NE(next.data().at("seed"), seed);
  EXPECT_NE(SafePost("game/earn/ad_count", {{"uid", 999}, {"seed", seed}, {"adType", "tip"}}).errcode(), 0);
}

// Both within the second that opTime counts, so the requests are the very same bytes; neither is a retry.
TEST_F(ServerTest, TwoHintsUsedInOneSecondAreTwoSpends) {
  const int64_t uid = Login("player-9");
  server.SeedPlayer("player-9", 10);
  const int before = KeyInfo(uid).at("tipCnt");
  // Sharing energy treats equal bytes as a retry, but hints are spent for each request, so the
  // count falls by 2.
  Post("game/player/useTip", {{"uid", std::to_string(uid)}});
  Post("game/player/useTip", {{"uid", std::to_string(uid)}});
  EXPECT_EQ(KeyInfo(uid).at("tipCnt"), before - 2);
}

TEST_F(ServerTest, TheSpringSyncOnlyGrowsStopsAtItsGoalsAndGivesItsDressOnce) {
  const int64_t uid = Login();
  const auto sync = [&](int nian, int fireworks) {
    now += 1;
    return Post("game/specials/collects", {{"uid", std::to_string(uid)},
                                           {"nian", std::to_string(nian)},
                                           {"fireworks", std::to_string(fireworks)}})
        .data();
  };
  // Without the event the 3 is dropped and not saved up; the player has to send it again after the
  // restart.
  EXPECT_EQ(sync(3, 0).at("nian"), 0) << "no spring event runs";
  Restart(sandbox::Event::Spring);
  EXPECT_EQ(sync(3, 0).at("nian"), 3);
  // A lower number, as from a second device, does not take progress back.
  EXPECT_EQ(sync(1, 0).at("nian"), 3);
  // Reaching 10 completes the first goal, and the reply that crosses it is the one that announces
  // the dress.
  const json nianDone = sync(10, 0);
  EXPECT_EQ(nianDone.at("hasNewDecorate"), true) << "the beast's phase brings its mascot";
  EXPECT_THAT(KeyInfo(uid).at("dress").at("purchase").at("Adorn").get<std::vector<int>>(),
              testing::Contains(6));
  EXPECT_EQ(sync(10, 30).at("hasNewDecorate"), false);
  // Values past the goals are cut to 10 and 100. Completing the fireworks brings the Sky item, and
  // the repeat below announces nothing.
  const json end = sync(50, 500);
  EXPECT_EQ(end.at("nian"), 10);
  EXPECT_EQ(end.at("fireworks"), 100);
  EXPECT_EQ(end.at("hasNewDecorate"), true);
  EXPECT_EQ(sync(10, 100).at("hasNewDecorate"), false);
  EXPECT_THAT(KeyInfo(uid).at("dress").at("purchase").at("Sky").get<std::vector<int>>(),
              testing::Contains(6));
}

TEST_F(ServerTest, TheEventDecidesWhatTheConfigurationOpens) {
  // Fetches the configuration anew at each call, so a call after Restart sees the new event.
  const auto conf = [&] { return Post("game/basic/econfig", {{"uid", "0"}}).data().at("eConf"); };
  EXPECT_EQ(conf().at("theSpring").at("timeLeft"), 0);
  EXPECT_EQ(conf().at("festival").at("timeLeft"), 0);
  EXPECT_LT(conf().at("comboStart"), conf().at("diamondLevelStart")) << "a player meets them one by one";
  Restart(sandbox::Event::Festival);
  EXPECT_GT(conf().at("festival").at("timeLeft"), 0);
  const int64_t uid = Login();
  const json festival = Post("game/festival/info", {{"uid", std::to_string(uid)}}).data();
  EXPECT_EQ(festival.at("lotteryList").size(), conf().at("festival").at("lottery").size());
  EXPECT_EQ(festival.at("gainList"), json::array());
}

}  // namespace
}  // namespace test
