/*
 * Drives the poem duel's routes from outside for one logged-in player and compares the replies and
 * the player's record with the sandbox's own constants. The fixture logs in once for a test, and
 * its helpers send that uid. Counting, starting, finishing and buying a play go through Step,
 * which moves the shared clock on after the reply. A finish needs a start before it, and the plays
 * come back once the clock has moved a day.
 */
#include <fstream>
#include <set>

#include "app/options.h"
#include "sandbox/rules/poem.h"
#include "sandbox/server_test.h"

namespace test {
namespace {

using nlohmann::json;

constexpr int64_t kDay = 24 * 3600;

// The poem duel on the server: three runs a day and those bought with a video, a bank of poems that rises in
// difficulty, a start that drops an abandoned run, and an end that may come twice and pays once.
class PoemRoutes : public ServerTest {
 protected:
  // Login posts to the server while the members are being built, so the ServerTest base must have
  // a server answering by then.
  PoemRoutes() : uid(Login()) {}

  std::string Uid() const { return std::to_string(uid); }
  ServerReply Count() { return Step(Get("game/poem/count", {{"uid", Uid()}})); }
  ServerReply StartRun() { return Step(Post("game/poem/start_game", {{"uid", Uid()}})); }
  ServerReply Finish() {
    return Step(Post("game/poem/finish_game", {{"uid", Uid()}, {"duration", "0"}, {"score", "0"}}));
  }
  // The argument is sent before the clock moves, so the request carries the old second and the
  // next one a new second. Without this, two equal calls would be the same bytes and could pass
  // for a retry.
  ServerReply Step(ServerReply reply) {
    now += 1;
    return reply;
  }
  // ASSERT_EQ needs a void function, and a failure leaves this helper but not the test that called
  // it.
  void BuyPlay() {
    ASSERT_EQ(Step(Post("game/player/add_mod_count", {{"uid", Uid()}, {"gameMod", "3"}})).errcode(), 0);
  }
  json User() { return KeyInfo(uid); }

  // The built table, by difficulty.
  static json Table() {
    // Start gives the server this same folder for its tables, so both sides read one poem.json.
    std::ifstream in(game::BuiltInContentFolder() / "Assets/Res/Configs/poem.json");
    return json::parse(in);
  }

  int64_t uid;
};

TEST_F(PoemRoutes, ThreeRunsADayThenARefusalThatSaysSoAndABoughtRun) {
  EXPECT_EQ(Count().data().at("countLeft"), 3);
  for (int left = 2; left >= 0; --left) {
    const ServerReply start = StartRun();
    ASSERT_EQ(start.errcode(), 0) << start.body;
    EXPECT_EQ(start.data().at("GameLeft"), left);
    EXPECT_EQ(start.data().at("Cooldown"), sandbox::kPoemSeconds);
    EXPECT_EQ(Count().data().at("countLeft"), left);
  }
  const ServerReply refused = StartRun();
  EXPECT_EQ(refused.errcode(), 42001);
  EXPECT_NE(refused.envelope.value("errmsg", ""), "") << "the player is told why";

  BuyPlay();
  EXPECT_EQ(Count().data().at("countLeft"), 1);
  EXPECT_EQ(StartRun().errcode(), 0) << "a run bought with a video";
  EXPECT_EQ(StartRun().errcode(), 42001) << "the bought run is spent";

  now += kDay;
  EXPECT_EQ(Count().data().at("countLeft"), 3);
}

TEST_F(PoemRoutes, TheBankHoldsDistinctPoemsThatRiseInDifficulty) {
  const json table = Table();
  // Gives 0, 1 or 2 for the list that holds the poem and -1 for a poem in none of them. As
  // previous starts at 0, a poem from outside the table fails the ASSERT_GE below.
  const auto difficultyOf = [&](const std::string& poem) {
    const std::array<const char*, 3> names = {"easy", "normal", "hard"};
    for (int d = 0; d < 3; ++d) {
      for (const json& entry : table.at(names[d]))
        if (entry == poem) return d;
    }
    return -1;
  };
  // Three runs use up the free plays of the day; a fourth would be refused.
  for (int run = 0; run < 3; ++run) {
    const json bank = StartRun().data().at("bank");
    ASSERT_EQ(bank.size(), static_cast<size_t>(sandbox::kPoemLevels));
    std::set<std::string> distinct;
    int previous = 0;
    for (const json& poem : bank) {
      const int difficulty = difficultyOf(poem.get<std::string>());
      ASSERT_GE(difficulty, previous) << poem;
      previous = difficulty;
      distinct.insert(poem.get<std::string>());
    }
    EXPECT_EQ(difficultyOf(bank.front()), 0);
    EXPECT_EQ(difficultyOf(bank.back()), 2);
    EXPECT_EQ(distinct.size(), bank.size());
  }
}

TEST_F(PoemRoutes, AnEndPaysOnceAndARepeatedEndAnswersTheSameWife) {
  EXPECT_EQ(Finish().errcode(), 42001) << "no run was started";
  const json before = User();
  ASSERT_EQ(StartRun().errcode(), 0);
  const ServerReply first = Finish();
  ASSERT_EQ(first.errcode(), 0) << first.body;
  // Step has moved the clock, so this is a later request and not the same bytes again; the server
  // has to remember the finished run to name the same wife.
  const ServerReply again = Finish();
  ASSERT_EQ(again.errcode(), 0) << again.body;
  EXPECT_EQ(again.data().at("wife"), first.data().at("wife"));
  const json after = User();
  EXPECT_EQ(after.at("energy").get<int>(), before.at("energy").get<int>() + sandbox::kPoemEnergy);
  EXPECT_EQ(after.at("diamond").get<int>(), before.at("diamond").get<int>() + sandbox::kPoemDiamonds);
}

TEST_F(PoemRoutes, ANewStartReplacesAnAbandonedRunWhichIsNeverPaid) {
  const int diamonds = User().at("diamond").get<int>();
  ASSERT_EQ(StartRun().errcode(), 0);
  ASSERT_EQ(StartRun().errcode(), 0) << "the first run was left";
  ASSERT_EQ(Finish().errcode(), 0);
  // The second end repeats the answer for the second run and does not reach back to the first, so
  // one reward is added. The two starts leave 3 - 2 = 1 play.
  ASSERT_EQ(Finish().errcode(), 0);
  EXPECT_EQ(User().at("diamond").get<int>(), diamonds + sandbox::kPoemDiamonds);
  EXPECT_EQ(Count().data().at("countLeft"), 1) << "both starts spent a play";
}

TEST_F(PoemRoutes, CompleteRunsWinEachPoetessOnceAndSheJoinsTheWives) {
  std::multiset<int> won;
  // Sixty runs at three a day take twenty days, so the clock jumps a day before runs 0, 3, 6 and
  // so on.
  for (int run = 0; run < 60; ++run) {
    if (run % 3 == 0) now += kDay;
    ASSERT_EQ(StartRun().errcode(), 0);
    const int wife = Finish().data().at("wife").get<int>();
    if (wife != -1) won.insert(wife);
  }
  // A wife of -1 is a run that won nobody. The multiset keeps duplicates, so a poetess won twice
  // breaks the equality just as a missing one does.
  EXPECT_EQ(won, std::multiset<int>(sandbox::kPoemWives.begin(), sandbox::kPoemWives.end()));
  const json wives = User().at("wives");
  for (const int wife : sandbox::kPoemWives)
    EXPECT_NE(std::count(wives.begin(), wives.end(), wife), 0) << wife;
}

TEST_F(PoemRoutes, TheTunedConfigurationPromisesWhatARunPays) {
  const json conf = Post("game/basic/econfig", {{"uid", "0"}}).data().at("eConf").at("poemFight");
  EXPECT_EQ(conf.at("baseReward"), sandbox::kPoemEnergy);
  EXPECT_EQ(conf.at("diamondReward"), sandbox::kPoemDiamonds);
  EXPECT_EQ(conf.at("duration"), sandbox::kPoemSeconds);
  EXPECT_EQ(conf.at("pass"), sandbox::kPoemLevels);
}

}  // namespace
}  // namespace test
