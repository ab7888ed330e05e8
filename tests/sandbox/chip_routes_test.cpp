/*
 * Wins story chips, claims them and trades a complete story for energy, then checks what the
 * server has recorded. WinChip makes a chip due directly on the server and claims it over the
 * route, Reward asks for a story's payment, and Info reads the record back. The clock decides
 * whether a repeated request is a retry or a new one, so the tests move it on purpose.
 */
#include <set>

#include "sandbox/server_test.h"

namespace test {
namespace {

// The server's copy of the story chips, which replaces the client's at every sync.
class ChipRoutes : public ServerTest {
 protected:
  ChipRoutes() : uid(Login()) {}

  nlohmann::json Info() {
    const ServerReply reply = Post("game/chall/chipInfo", {{"uid", std::to_string(uid)}});
    EXPECT_EQ(reply.errcode(), 0) << reply.body;
    return reply.data();
  }
  ServerReply Claim() { return Post("game/chall/chip", {{"uid", std::to_string(uid)}}); }
  ServerReply Reward(int sid) {
    return Post("game/chall/storyReward", {{"uid", std::to_string(uid)}, {"sid", std::to_string(sid)}});
  }
  // A finished challenge and its chip claimed; answers the chip.
  int WinChip() {
    const int chip = server.AwardChallengeChip("player-1");
    now += 1;
    EXPECT_EQ(Claim().data().at("chip"), chip);
    now += 1;
    return chip;
  }
  int Energy() { return KeyInfo(uid).at("energy").get<int>(); }

  int64_t uid;
};

TEST_F(ChipRoutes, ChallengesHandOutTheChipsOfOneStoryAfterAnotherAndTheServerKeepsThem) {
  const nlohmann::json first = Info();
  EXPECT_EQ(first.at("got"), nlohmann::json::object());
  // A chip number divided by ten is its story: 11 to 14 belong to story 1.
  EXPECT_EQ(first.at("nextChip").get<int>() / 10, 1);
  EXPECT_EQ(Claim().errcode(), 42001) << "nothing is due before a challenge is finished";

  std::set<int> won;
  for (int i = 0; i < 4; ++i) won.insert(WinChip());
  // Four wins must give four different chips; a duplicate would leave the set short.
  EXPECT_EQ(won, (std::set<int>{11, 12, 13, 14}));
  const nlohmann::json info = Info();
  EXPECT_EQ(info.at("got"), nlohmann::json::parse(R"({"11":1,"12":1,"13":1,"14":1})"));
  // With story 1 complete, the next chip comes from story 2.
  EXPECT_EQ(info.at("nextChip").get<int>() / 10, 2);
  EXPECT_EQ(info.at("remainingChip"), 0);
}

TEST_F(ChipRoutes, AStoryPaysTenEnergyOnceOnlyWhenComplete) {
  const int energy = Energy();
  for (int i = 0; i < 3; ++i) WinChip();
  EXPECT_EQ(Reward(1).errcode(), 42001);
  // Supplies the fourth chip and also moves the clock, so the claim below is not a retry of the
  // refused one.
  WinChip();
  const ServerReply paid = Reward(1);
  ASSERT_EQ(paid.errcode(), 0) << paid.body;
  EXPECT_EQ(Reward(1).errcode(), 0) << "a retry with the same bytes gets the first answer";
  now += 1;
  EXPECT_EQ(Reward(1).errcode(), 42001);
  // The record of payment must survive a restart, or the story would pay again.
  Restart();
  now += 1;
  EXPECT_EQ(Reward(1).errcode(), 42001);
  // Five claims were sent since the story was completed or just before, and ten energy was paid in
  // total.
  EXPECT_EQ(Energy(), energy + 10);
  EXPECT_EQ(Info().at("rewardIdiom"), nlohmann::json::array({1}));
  EXPECT_EQ(Reward(999).status, 400);
}

TEST_F(ChipRoutes, AGiftedChipIsRecordedAndOneThatNoStoryHasIsNot) {
  server.AddGift("player-1", 21, -1, 23);
  server.AddGift("player-1", 22, -1, 23);
  server.AddGift("player-1", 21, -1, 25);
  ASSERT_EQ(Post("game/gift/take", {{"uid", std::to_string(uid)}}).errcode(), 0);
  // Two gifts of chip 23 add up to a count of 2. Chip 25 leaves no entry, and taking it along with
  // the others does not fail the request.
  EXPECT_EQ(Info().at("got"), nlohmann::json::parse(R"({"23":2})"));
}

}  // namespace
}  // namespace test
