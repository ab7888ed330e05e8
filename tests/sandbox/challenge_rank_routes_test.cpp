/*
 * Checks three rankings: the day's challenge by solving time, the flowers, and the solvers of a
 * level a player uploaded. Start and Finish produce real results at chosen times, Ranks and Daily
 * fetch the lists, and Entry and ExpectOrdered inspect them. Lists are also compared with each
 * other and with counts from other routes, so that one figure does not differ between two screens.
 */
#include "sandbox/server_test.h"

namespace test {
namespace {

using nlohmann::json;

// A smallest level: one idiom in a single row, its four characters at x 3 to 6, all at y 4. The
// word, posx and posy arrays run in parallel.
constexpr char kLevel[] =
    R"({"word":["一","心","一","意"],"idiom":["一心一意"],"posx":[3,4,5,6],"posy":[4,4,4,4]})";

// The challenge's rankings: sample rivals, with the real players where they belong.
class ChallengeRankRoutes : public ServerTest {
 protected:
  ChallengeRankRoutes() : uid(Login()) {}

  // Expects success and gives an empty array on failure, so the checks that follow still run.
  // Where a refusal is expected, the tests call Get directly.
  json Ranks(const std::string& route, const wire::Pairs& fields) {
    const ServerReply reply = Get(route, fields);
    EXPECT_EQ(reply.errcode(), 0) << route << " " << reply.body;
    return reply.errcode() == 0 ? reply.data().at("ranks") : json::array();
  }
  json Daily(int64_t by, const std::string& tid) {
    return Ranks("game/chall/rank", {{"uid", std::to_string(by)}, {"tid", tid}, {"set", "0"}});
  }
  // Starts today's challenge; answers its task id and start.
  std::pair<int, int64_t> Start(int64_t by) {
    const ServerReply reply = Post("game/chall/start", {{"uid", std::to_string(by)}});
    EXPECT_EQ(reply.errcode(), 0) << reply.body;
    return {reply.data().at("taskId").get<int>(), reply.data().at("startT").get<int64_t>()};
  }
  // Sets the clock to the finishing moment before sending it, so the server's time and the
  // reported time agree. The duration is then `at` less the start: startT + 42 gives 42.
  void Finish(int64_t by, int task, int64_t at) {
    now = at;
    const ServerReply reply =
        Post("game/chall/finish",
             {{"uid", std::to_string(by)}, {"tid", std::to_string(task)}, {"ft", std::to_string(at)}});
    ASSERT_EQ(reply.errcode(), 0) << reply.body;
  }
  // The pointer leads into `ranks`, so the list must outlive it; null means the player has no row.
  static const json* Entry(const json& ranks, int64_t who) {
    for (const json& entry : ranks)
      if (entry.at("uid") == who) return &entry;
    return nullptr;
  }
  // Places run from 1 and the rows are sorted by `key`, rising or falling.
  static void ExpectOrdered(const json& ranks, const char* key, bool rising) {
    // Equal neighbours pass in both directions; the first row has no neighbour and is checked for
    // its place alone.
    for (size_t i = 0; i < ranks.size(); ++i) {
      EXPECT_EQ(ranks[i].at("rank"), i + 1);
      if (i == 0) continue;
      const int64_t before = ranks[i - 1].at(key).get<int64_t>(), here = ranks[i].at(key).get<int64_t>();
      EXPECT_TRUE(rising ? before <= here : before >= here) << key << " at " << i;
    }
  }

  int64_t uid;
};

TEST_F(ChallengeRankRoutes, TheDaysRankHoldsEverySolverByTimeAndNobodyWhoOnlyStarted) {
  const auto [task, startT] = Start(uid);
  const json before = Daily(uid, std::to_string(task));
  EXPECT_GT(before.size(), 10u);
  EXPECT_EQ(Entry(before, uid), nullptr) << "a start alone is no result";
  ExpectOrdered(before, "duration", true);

  Finish(uid, task, startT + 42);
  const int64_t other = Login("player-2");
  const auto [otherTask, otherStart] = Start(other);
  // Both players must be on the same day's task, or their results would not belong on one list.
  ASSERT_EQ(otherTask, task);
  Finish(other, task, otherStart + 1900);

  const json after = Daily(uid, std::to_string(task));
  ASSERT_NE(Entry(after, uid), nullptr);
  EXPECT_EQ(Entry(after, uid)->at("duration"), 42);
  ASSERT_NE(Entry(after, other), nullptr) << "another player's solve is on the same list";
  EXPECT_EQ(Entry(after, other)->at("duration"), 1900);
  // The two solvers are added to the samples and push none of them off the list.
  EXPECT_EQ(after.size(), before.size() + 2);
  ExpectOrdered(after, "duration", true);
  EXPECT_EQ(Daily(other, std::to_string(task)), after) << "everyone sees one list";
  // The argument logs the third player in before the list is asked for; a tid of 0 stands for
  // today's task.
  EXPECT_EQ(Daily(Login("player-3"), "0"), after) << "today's, for a player who has not started";

  // A negative number, a word and an empty text are refused as task ids, unlike 0.
  for (const char* tid : {"-3", "x", ""}) {
    SCOPED_TRACE(tid);
    EXPECT_EQ(Get("game/chall/rank", {{"uid", std::to_string(uid)}, {"tid", tid}}).errcode(), 42001);
  }
}

TEST_F(ChallengeRankRoutes, TheFlowerRankCountsThePlayersOwnFlowers) {
  const auto [task, startT] = Start(uid);
  Finish(uid, task, startT + 30);
  // Solving alone gives no flower. The reward has to be claimed before the ranking is read, and 30
  // seconds is within the minute it is paid for.
  ASSERT_EQ(
      Post("game/chall/getReward",
           {{"uid", std::to_string(uid)}, {"tid", std::to_string(task)}, {"ft", std::to_string(startT + 30)}})
          .errcode(),
      0);
  const json ranks = Ranks("game/rank/flower", {{"uid", std::to_string(uid)}});
  ASSERT_NE(Entry(ranks, uid), nullptr);
  EXPECT_EQ(Entry(ranks, uid)->at("flower"), KeyInfo(uid).at("flower"));
  EXPECT_EQ(Entry(ranks, uid)->at("flower"), 1) << "the minute's reward";
  ExpectOrdered(ranks, "flower", false);

  // A sample player shows one figure for the day on both lists, whoever asks.
  const json daily = Daily(Login("player-2"), std::to_string(task));
  int samples = 0;
  for (const json& entry : daily) {
    // The player's own row is left out, because the comparison is about the sample players.
    if (entry.at("uid") == uid) continue;
    const json* flowers = Entry(ranks, entry.at("uid").get<int64_t>());
    // Stops here if a sample is missing from the flower list, since the next line reads through
    // the pointer.
    ASSERT_NE(flowers, nullptr) << entry.at("name");
    EXPECT_EQ(flowers->at("flower"), entry.at("flower")) << entry.at("name");
    ++samples;
  }
  // Guards against a loop that compared nothing.
  EXPECT_GT(samples, 10);
}

TEST_F(ChallengeRankRoutes, OnlyTheMakerSeesWhoTookTheirLevelAndMoreComeAsHoursPass) {
  // Returns the bare reply without expecting success, since its uses here are refusals.
  const auto ask = [&](int64_t by, const std::string& qid) {
    return Get("game/question/rank", {{"uid", std::to_string(by)}, {"qid", qid}, {"set", "0"}});
  };
  EXPECT_EQ(ask(uid, "1").errcode(), 42001) << "no level was ever uploaded";
  const ServerReply upload =
      Post("game/question/upload", {{"userId", "player-1"}, {"ques", kLevel}, {"isSign", "False"}});
  ASSERT_EQ(upload.errcode(), 0) << upload.body;
  const std::string qid = upload.data().at("qid").get<std::string>();

  // The level's own count, which decides whether the maker may open the list, agrees with the list.
  const auto count = [&] {
    const ServerReply reply = Post("game/question/getQues", {{"uid", std::to_string(uid)}, {"qid", qid}});
    EXPECT_EQ(reply.errcode(), 0) << reply.body;
    // A failed request gives -1, which can match neither of the expected counts, 0 and 5.
    return reply.errcode() == 0 ? reply.data().at("quesAnsCnt").get<int64_t>() : -1;
  };
  EXPECT_EQ(Ranks("game/question/rank", {{"uid", std::to_string(uid)}, {"qid", qid}}), json::array());
  EXPECT_EQ(count(), 0);
  // Five hours have passed, and the ten seconds keep the reading clear of the exact hour.
  now += 5 * 3600 + 10;
  const json later = Ranks("game/question/rank", {{"uid", std::to_string(uid)}, {"qid", qid}});
  EXPECT_EQ(later.size(), 5u);
  EXPECT_EQ(count(), 5);
  EXPECT_EQ(Entry(later, uid), nullptr) << "the maker does not take their own level";
  ExpectOrdered(later, "duration", true);

  const int64_t other = Login("player-2");
  // The level exists and has solvers by now, so the refusal is due to who is asking. The two below
  // come from the maker but name no known level.
  EXPECT_EQ(ask(other, qid).errcode(), 42001);
  EXPECT_EQ(ask(uid, "999").errcode(), 42001);
  EXPECT_EQ(ask(uid, "").errcode(), 42001);
}

}  // namespace
}  // namespace test
