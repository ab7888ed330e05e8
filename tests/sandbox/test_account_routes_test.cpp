/*
 * Checks that a reset sent with the test account's name and password gives back the daily plays it
 * asks for, leaves the others spent, and is refused to other callers. The tests spend one play of
 * each kind, send a reset, and read the counters back through the routes that a client uses. The
 * fixture's helpers share one server, one player and one clock, which several of them move
 * forward, so the order of calls matters.
 */
#include "sandbox/server_test.h"

namespace test {
namespace {

using nlohmann::json;

constexpr char kUser[] = "qa-desk";
constexpr char kPassword[] = "Pw7!kq2#Zr9xM";

struct Flags {
  bool challenge = false, chain = false, judge = false, poem = false, lottery = false;
};

// A developer's reset of a player's day counters, allowed only to the server's test account.
class TestAccountRoutes : public ServerTest {
 protected:
  // The base class has already started the server without an account, so the restart is what makes
  // it take this one. The login comes last, on the server that the tests then use.
  TestAccountRoutes() {
    testAccount = {kUser, kPassword};
    Restart();
    uid = Login();
  }

  std::string Uid() const { return std::to_string(uid); }
  ServerReply Reset(const std::string& user, const std::string& password, const Flags& flags) {
    // A flag that is off is still sent, as the text false, so the server has to read the value and
    // not just find the field.
    const auto flag = [](bool on) { return on ? "true" : "false"; };
    now += 1;
    return Get("game/test/test_userinfo", {{"uid", Uid()},
                                           {"user", user},
                                           {"pwd", password},
                                           {"reset_long", flag(flags.chain)},
                                           {"reset_judge", flag(flags.judge)},
                                           {"reset_poem", flag(flags.poem)},
                                           {"reset_lottery", flag(flags.lottery)},
                                           {"reset_challenge", flag(flags.challenge)},
                                           {"reset_special", "true"}});
  }
  // Spends one of each of the day's plays.
  void SpendADay() {
    for (const char* route : {"game/long/start", "game/poem/start_game", "game/typo/start",
                              "game/lottery/start", "game/chall/start"}) {
      now += 1;
      const ServerReply reply = Post(route, {{"uid", Uid()}});
      // A fatal assertion ends only this helper, so after a failure here the calling test still
      // goes on.
      ASSERT_EQ(reply.errcode(), 0) << route << ": " << reply.body;
    }
  }
  int ChainLeft() { return Get("game/long/count", {{"uid", Uid()}}).data().at("countLeft").get<int>(); }
  int PoemLeft() { return Get("game/poem/count", {{"uid", Uid()}}).data().at("countLeft").get<int>(); }
  // The figure for game/typo/start comes with the login reply, so reading it takes another login
  // of the same player.
  int JudgeLeft() {
    now += 1;
    const ServerReply login = Post("game/basic/login", {{"userId", "player-1"}, {"isRealName", "False"}});
    return login.data().at("activityData").at("typo").at("remainCount").get<int>();
  }
  int LotteryLeft() { return Get("game/lottery/count", {{"uid", Uid()}}).data().at("freeLeft").get<int>(); }
  // While a challenge runs, starting one answers the start of the running one; after a reset it
  // answers a new start. The clock moves first so that a new start cannot equal the old one.
  int64_t ChallengeStartedAt() {
    now += 1;
    return Post("game/chall/start", {{"uid", Uid()}}).data().at("startT").get<int64_t>();
  }
  // Which of the counters are back at a fresh day's figure.
  Flags Fresh(int64_t firstChallengeStart) {
    return {.challenge = ChallengeStartedAt() != firstChallengeStart,
            .chain = ChainLeft() == 3,
            .judge = JudgeLeft() == 3,
            .poem = PoemLeft() == 3,
            .lottery = LotteryLeft() == 1};
  }

  int64_t uid = 0;
};

TEST_F(TestAccountRoutes, TheTestAccountGivesBackExactlyTheDayPlaysItsFlagsName) {
  // Values without names follow the field order of Flags: challenge, chain, judge, poem, lottery.
  // The first two cases split the five flags between them, so a flag that reset a counter of the
  // other group would show.
  const Flags cases[] = {{.chain = true, .poem = true},
                         {.challenge = true, .judge = true, .lottery = true},
                         {true, true, true, true, true},
                         {}};
  for (const Flags& asked : cases) {
    // A day later the plays that the last case left spent are back, so SpendADay has one of each
    // to take.
    now += 24 * 3600;
    SpendADay();
    const int64_t started = ChallengeStartedAt();
    const ServerReply reset = Reset(kUser, kPassword, asked);
    ASSERT_EQ(reset.errcode(), 0) << reset.body;
    const Flags fresh = Fresh(started);
    EXPECT_EQ(fresh.challenge, asked.challenge);
    EXPECT_EQ(fresh.chain, asked.chain);
    EXPECT_EQ(fresh.judge, asked.judge);
    EXPECT_EQ(fresh.poem, asked.poem);
    EXPECT_EQ(fresh.lottery, asked.lottery);
  }
}

TEST_F(TestAccountRoutes, AWrongNameOrPasswordResetsNothing) {
  // The near misses differ in the case of one letter, in one character too few or too many, or in
  // the name alone.
  const std::pair<std::string, std::string> wrong[] = {{kUser, "Pw7!kq2#Zr9xm"},
                                                       {kUser, "Pw7!kq2#Zr9x"},
                                                       {kUser, std::string(kPassword) + "!"},
                                                       {kUser, ""},
                                                       {"qa-desk2", kPassword},
                                                       {"", ""}};
  SpendADay();
  // One noted start serves all the tries, since Fresh spends no play while nothing has been reset.
  const int64_t started = ChallengeStartedAt();
  for (const auto& [user, password] : wrong) {
    const ServerReply reset = Reset(user, password, {true, true, true, true, true});
    EXPECT_EQ(reset.errcode(), 40003) << user << " / " << password << ": " << reset.body;
    const Flags fresh = Fresh(started);
    EXPECT_FALSE(fresh.challenge || fresh.chain || fresh.judge || fresh.poem || fresh.lottery) << password;
  }
}

TEST_F(TestAccountRoutes, AServerWithoutATestAccountLetsNobodyReset) {
  testAccount = {};
  Restart();
  SpendADay();
  EXPECT_EQ(Reset("", "", {.chain = true}).errcode(), 40003);
  // Three chains a day less the one spent leaves 2.
  EXPECT_EQ(ChainLeft(), 2);
}

}  // namespace
}  // namespace test
