/*
 * Plays the idiom chain through its count, start and end routes and checks the plays left and the
 * rewards paid. A start uses up a play and names the chip to aim at, and an end must send that
 * same chip back to be paid. The request helpers pass through Step, which moves the shared clock,
 * so the order of calls is also an order in time.
 */
#include "sandbox/server_test.h"

namespace test {
namespace {

using nlohmann::json;

constexpr int64_t kDay = 24 * 3600;

// The idiom chain on the server: three plays a day and the ones bought with a video, a run paid once at its
// end with energy, ingots and the story chip chosen at its start.
class ChainRoutes : public ServerTest {
 protected:
  ChainRoutes() : uid(Login()) {}

  std::string Uid() const { return std::to_string(uid); }
  ServerReply Count() { return Step(Get("game/long/count", {{"uid", Uid()}})); }
  ServerReply Start() { return Step(Post("game/long/start", {{"uid", Uid()}})); }
  ServerReply End(int chip) {
    return Step(Post("game/long/end", {{"uid", Uid()}, {"slotID", std::to_string(chip)}}));
  }
  // The request has already been sent when this runs, as it is the argument; the clock then moves
  // a second. The next call is thus a new request, not a retry with the same bytes, which the
  // server may answer from its first reply.
  ServerReply Step(ServerReply reply) {
    now += 1;
    return reply;
  }
  json Chips() { return Step(Post("game/chall/chipInfo", {{"uid", Uid()}})).data().at("got"); }
  std::pair<int, int> EnergyAndIngots() {
    const json user = KeyInfo(uid);
    return {user.at("energy").get<int>(), user.at("diamond").get<int>()};
  }
  // Gives 0 when the start is refused, so the test reports the failure without reading data that
  // is not there.
  int StartedChip() {
    const ServerReply start = Start();
    EXPECT_EQ(start.errcode(), 0) << start.body;
    return start.errcode() == 0 ? start.data().at("slotID").get<int>() : 0;
  }

  int64_t uid;
};

TEST_F(ChainRoutes, ThreePlaysADayThenARefusalWithAMessageUntilAVideoBuysOneOrTheDayTurns) {
  EXPECT_EQ(Count().data().at("countLeft"), 3);
  for (int left = 2; left >= 0; --left) {
    const ServerReply start = Start();
    ASSERT_EQ(start.errcode(), 0) << start.body;
    EXPECT_EQ(start.data().at("countLeft"), left);
  }
  const ServerReply refused = Start();
  EXPECT_EQ(refused.errcode(), 42001) << refused.body;
  EXPECT_NE(refused.envelope.value("errmsg", ""), "") << "the player is told why";
  // A refused start must not push the count below zero.
  EXPECT_EQ(Count().data().at("countLeft"), 0);

  ASSERT_EQ(Step(Post("game/player/add_mod_count", {{"uid", Uid()}, {"gameMod", "2"}})).errcode(), 0);
  EXPECT_EQ(Count().data().at("countLeft"), 1) << "a play bought with a video";
  EXPECT_EQ(Start().errcode(), 0);
  EXPECT_EQ(Start().errcode(), 42001) << "that play is spent";

  now += kDay;
  EXPECT_EQ(Count().data().at("countLeft"), 3);
}

TEST_F(ChainRoutes, AFinishedRunPaysEnergyIngotsAndItsChipOnceHoweverOftenItsEndComes) {
  const int chip = StartedChip();
  EXPECT_GT(chip, 10) << "a story chip: story id * 10 + position";
  // Read after the start, so the differences below are what the end alone pays.
  const auto [energy, ingots] = EnergyAndIngots();
  ASSERT_EQ(End(chip).errcode(), 0);
  EXPECT_EQ(EnergyAndIngots(), std::pair(energy + 2, ingots + 20));
  // A chip the player does not hold has no key, so the lookup falls back to 0.
  EXPECT_EQ(Chips().value(std::to_string(chip), 0), 1);

  const ServerReply again = End(chip);
  EXPECT_EQ(again.errcode(), 0) << "a retried end is answered as the first: " << again.body;
  EXPECT_EQ(EnergyAndIngots(), std::pair(energy + 2, ingots + 20)) << "and pays nothing more";
  EXPECT_EQ(Chips().value(std::to_string(chip), 0), 1);
}

TEST_F(ChainRoutes, ANewStartReplacesAnAbandonedRunAndOnlyTheRunningRunCanEnd) {
  EXPECT_EQ(End(11).errcode(), 42001) << "no run was started";
  const int abandoned = StartedChip();
  const int running = StartedChip();
  const auto [energy, ingots] = EnergyAndIngots();
  // Two starts may draw the same chip. Ending the first would then be a proper end of the second,
  // so the refusal is checked only when they differ.
  if (abandoned != running) EXPECT_EQ(End(abandoned).errcode(), 42001) << "the abandoned run is gone";
  EXPECT_EQ(End(running + 1000).errcode(), 42001) << "a chip the run does not aim at";
  // None of the refused ends may have paid anything.
  EXPECT_EQ(EnergyAndIngots(), std::pair(energy, ingots));
  EXPECT_EQ(End(running).errcode(), 0);
  EXPECT_EQ(EnergyAndIngots(), std::pair(energy + 2, ingots + 20));
  EXPECT_EQ(End(running).errcode(), 0);
  EXPECT_EQ(EnergyAndIngots(), std::pair(energy + 2, ingots + 20));
  // Two of the three plays went to the two starts; the ends, refused or repeated, cost none.
  EXPECT_EQ(Count().data().at("countLeft"), 1);
}

}  // namespace
}  // namespace test
