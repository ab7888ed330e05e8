/*
 * Checks how wives are won, ordered and drawn. MarryWife consumes the draw waiting in nextWife,
 * either adding a wife or paying a consolation, and then the following draw is obtained from the
 * server when online or from the tables when offline. Since nextWife carries the result from one
 * call to the next, the tests set it by hand before a call and inspect it after Settle or,
 * offline, straight away.
 */
#include "data/progress/progress_test.h"
#include "framework/events/game_global.h"

namespace game {
namespace {

using testing::ElementsAre;

constexpr char kMarry[] = "game/player/call_hero_safe";

class WivesTest : public test::ProgressTest {
 protected:
  // Wife 4 is the one the draw falls back to; 6 is not open before level 50 and carries most of the weight.
  WivesTest() {
    *config().confWifeInfo.Value = {{1, Wife(1, 1, 10)}, {2, Wife(2, 3, 0)}, {3, Wife(3, 3, 0)},
                                    {4, Wife(4, 2, 0)},  {5, Wife(5, 3, 0)}, {6, Wife(6, 3, 90, 50)}};
    player().uid = 42;
    links().checkRedInfo = [this](const HttpContext&, const Json& payload) {
      bagPayloads.push_back(payload);
    };
  }

  // The third argument is the weight in the draw. Wives 2 to 5 have 0, so by weight alone only 1
  // and 6 could come up.
  static ConfWifeInfo Wife(int id, int rank, int weight, int openlevel = 1) {
    return ConfWifeInfo{.id = id, .openlevel = openlevel, .pro = weight, .rank = rank};
  }

  std::vector<Json> bagPayloads;
};

TEST_F(WivesTest, AWifeTakesHerPlaceByRankAfterThoseOfEqualRank) {
  int changes = 0;
  engine::Object owner;
  Events().OnUserDataChange.Add(&owner, [&] { ++changes; });
  player().wives = {1, 2, 3};
  // The result is the index where she was placed. Wife 5 has rank 3 like 2 and 3 and goes behind
  // them at 3; wife 4 has rank 2 and goes between rank 1 and rank 3 at 1.
  EXPECT_EQ(player().AddWife(5), 3);
  EXPECT_EQ(player().AddWife(4), 1);
  EXPECT_EQ(player().AddWife(99), 0) << "one missing from the table ranks 0";
  EXPECT_THAT(player().wives, ElementsAre(99, 1, 4, 2, 3, 5));
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(player().GetWifeCnt(), 6);
}

TEST_F(WivesTest, ADrawOfNoWifeIsAConsolation) {
  struct Case {
    int draw;
    int energy;
    int tips;
  };
  // A draw from -199 to -100 pays energy equal to -draw - 100, so -105 gives 5 and -100 gives 0.
  // Values just outside that range, and 0, pay 5 hints instead.
  const Case cases[] = {{-105, 5, 0}, {-100, 0, 0}, {-101, 1, 0}, {-199, 99, 0},
                        {-99, 0, 5},  {-200, 0, 5}, {0, 0, 5}};
  // Offline, the call replaces nextWife by itself; each round overwrites it with the draw of its
  // own case.
  SetOnline(false);
  for (const Case& c : cases) {
    player().energy = 0;
    player().tipCnt = 0;
    player().marryCnt = 3;
    player().wives = {1};
    player().nextWife = c.draw;
    EXPECT_EQ(player().MarryWife(), -1) << c.draw;
    EXPECT_EQ(std::pair(player().energy, player().tipCnt), std::pair(c.energy, c.tips)) << c.draw;
    // A consolation still counts as a draw, which matters because the wife rank is measured by
    // marryCnt.
    EXPECT_EQ(player().marryCnt, 4);
    EXPECT_THAT(player().wives, ElementsAre(1));
  }
}

TEST_F(WivesTest, OnlineTheServerNamesTheNextWifeAndItsCashBagWaitsWithHer) {
  player().nextWife = 5;
  player().wives = {1, 2};
  server.Answer(kMarry, R"({"errcode":0,"data":{"success":0,"cnt":3}})");
  // Wife 5 has rank 3 and joins behind wives 1 and 2, hence index 2. The reply's cnt of 3 then
  // becomes the next draw.
  EXPECT_EQ(player().MarryWife(), 2);
  Settle();
  EXPECT_EQ(player().nextWife, 3);
  EXPECT_EQ(server.Sent(kMarry), std::vector{nlohmann::json::parse(R"({"uid":42,"ver":"2.1.0"})")});

  // Here success is 1 instead of 0, and the cnt of 4 is therefore not taken over.
  server.Answer(kMarry, R"({"errcode":0,"data":{"success":1,"cnt":4}})");
  player().MarryWife();
  Settle();
  EXPECT_EQ(player().nextWife, 3) << "no draw was made";
  server.Fail(kMarry);
  player().MarryWife();
  Settle();
  EXPECT_EQ(player().nextWife, 3);
  EXPECT_EQ(player().marryCnt, 3) << "failed reports leave the draws counted";
  // Two bag checks for three calls, and neither carries 4, although the second reply did.
  EXPECT_THAT(bagPayloads, ElementsAre(Json(3), Json(3)));
}

// The draw is the tables' own, with the engine's fixed seed: wife 6 is not yet open, so most draws fall back
// to wife 4, and a wife already owned becomes a consolation.
TEST_F(WivesTest, OfflineTheNextWifeIsDrawnLocally) {
  SetOnline(false);
  std::map<int, int> drawn;
  for (int i = 0; i < 300; ++i) {
    // Resetting both values makes every round alike: wife 1 is married into an empty list, so a
    // following draw that lands on her finds her owned.
    player().wives = {};
    player().nextWife = 1;
    EXPECT_EQ(player().MarryWife(), 0);
    ++drawn[player().nextWife];
  }
  // Three results are possible: wife 4 and two consolations. The expected counts add up to the 300
  // rounds, 267 + 23 + 10, and the tolerances leave room for a different random sequence.
  EXPECT_EQ(drawn.size(), 3u);
  EXPECT_NEAR(drawn[4], 267, 20);
  EXPECT_NEAR(drawn[-101], 23, 12);
  EXPECT_NEAR(drawn[-102], 10, 8);

  // Marrying wife 4 here leaves both 1 and 4 owned before the next draw is made, so only a
  // consolation can follow.
  player().wives = {1};
  player().nextWife = 4;
  player().MarryWife();
  EXPECT_TRUE(player().nextWife == -101 || player().nextWife == -102) << "both that can be drawn are owned";
  Settle();
  EXPECT_TRUE(server.requests().empty());
}

TEST_F(WivesTest, TheMarriageScreenDrawsAgainOnlyForAWifeAlreadyOwned) {
  player().wives = {1, 4};
  player().nextWife = 5;
  EXPECT_EQ(player().GetSafeNextWife(), 5);
  // Wife 4 is owned, so the waiting draw is replaced. The new value must also be stored in
  // nextWife, or the screen would show one result and MarryWife would use another.
  player().nextWife = 4;
  const int drawn = player().GetSafeNextWife();
  EXPECT_TRUE(drawn == -101 || drawn == -102) << drawn;
  EXPECT_EQ(player().nextWife, drawn);
  EXPECT_EQ(player().GetWifeIdArr(), player().wives);
}

}  // namespace
}  // namespace game
