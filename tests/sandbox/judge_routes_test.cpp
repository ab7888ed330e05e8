#include <algorithm>
#include <set>
#include <vector>

#include "sandbox/server_test.h"

namespace test {
namespace {

using nlohmann::json;

constexpr int64_t kDay = 24 * 3600;

// The judge quiz's games on the server: three a day of 21 questions, each won game paid once, whether its
// end comes twice or it was won offline and comes with a push.
class JudgeRoutes : public ServerTest {
 protected:
  JudgeRoutes() : uid(Login(userId)) {}

  std::string Uid() const { return std::to_string(uid); }
  ServerReply Start() { return Post("game/typo/start", {{"uid", Uid()}}); }
  ServerReply End(bool won, const std::string& wrongIds = "") {
    return Post("game/typo/finish-typo-fix",
                {{"uid", Uid()}, {"success", won ? "true" : "false"}, {"wrongIds", wrongIds}});
  }
  // The device's push of its judge counters, with the rest of its progress as the server has it.
  void Push(int remainCount, int64_t typoLastAt, int localPassedCount) {
    PushCounters(remainCount, typoLastAt, localPassedCount, KeyInfo(uid));
  }
  // With the energy and diamonds of that user record.
  void PushCounters(int remainCount, int64_t typoLastAt, int localPassedCount, const json& user) {
    const ServerReply reply =
        Post("game/sync/user", {{"userId", userId},
                                {"level", std::to_string(user.at("level").get<int>())},
                                {"round", "0"},
                                {"roleLevel", "1"},
                                {"houseLevel", "1"},
                                {"energy", std::to_string(user.at("energy").get<int>())},
                                {"lastUEnergyT", std::to_string(now.load())},
                                {"nextWifeId", "0"},
                                {"marryCnt", "0"},
                                {"serverTipCnt", "0"},
                                {"usedServerTipCnt", "0"},
                                {"remainCount", std::to_string(remainCount)},
                                {"typoLastAt", std::to_string(typoLastAt)},
                                {"localPassedCount", std::to_string(localPassedCount)},
                                {"diamond", std::to_string(user.at("diamond").get<int>())},
                                {"festivalCoin", "0"},
                                {"fortuneGodLevel", "0"}});
    ASSERT_EQ(reply.errcode(), 0) << reply.body;
    now += 1;
  }
  int Diamonds() { return KeyInfo(uid).at("diamond").get<int>(); }
  json JudgeRecord() {
    const ServerReply login = Post("game/basic/login", {{"userId", userId}, {"isRealName", "False"}});
    now += 1;
    EXPECT_EQ(login.errcode(), 0) << login.body;
    return login.data().at("activityData").at("typo");
  }

  std::string userId = "player-1";
  int64_t uid;
};

TEST_F(JudgeRoutes, ThreeGamesADayOfTwentyOneDistinctQuestionsAndTheNextDayBringsThemBack) {
  EXPECT_EQ(JudgeRecord().at("remainCount"), 3);
  for (int left = 2; left >= 0; --left) {
    const ServerReply start = Start();
    ASSERT_EQ(start.errcode(), 0) << start.body;
    EXPECT_EQ(start.data().at("remainCount"), left);
    const json& conf = start.data().at("conf");
    ASSERT_EQ(conf.size(), 21u);
    std::set<int> ids;
    for (const json& question : conf) {
      ids.insert(question.at("id").get<int>());
      const int idx = question.at("idx").get<int>();
      EXPECT_TRUE(idx >= 1 && idx <= 4) << question;
      EXPECT_NE(question.at("typo"), "") << question;
      EXPECT_EQ(question.at("idiom").get<std::string>().size(), 12u) << "four characters: " << question;
    }
    EXPECT_EQ(ids.size(), 21u);
    now += 5;
    EXPECT_EQ(End(false).errcode(), 0);
    now += 1;
  }
  EXPECT_EQ(Start().errcode(), 42001) << "no fourth game";
  EXPECT_EQ(JudgeRecord().at("remainCount"), 0);

  ASSERT_EQ(Post("game/player/add_mod_count", {{"uid", Uid()}, {"gameMod", "1"}}).errcode(), 0);
  now += 1;
  const ServerReply extra = Start();
  ASSERT_EQ(extra.errcode(), 0) << "a game bought with a video: " << extra.body;
  EXPECT_EQ(extra.data().at("remainCount"), 0);
  now += 1;
  EXPECT_EQ(Start().errcode(), 42001) << "the bought game is spent";

  now += kDay;
  EXPECT_EQ(Start().data().at("remainCount"), 2);
}

TEST_F(JudgeRoutes, AWonGameIsPaidAtItsFirstEndOnlyAndALostOneNever) {
  const int diamonds = Diamonds();
  const json conf = Start().data().at("conf");
  now += 30;
  const std::string wrong = std::to_string(conf[3].at("id").get<int>());
  const ServerReply first = End(true, wrong);
  ASSERT_EQ(first.errcode(), 0) << first.body;
  EXPECT_GT(first.data().at("slotID").get<int>(), 10) << "a story chip";
  now += 1;
  const ServerReply again = End(true, wrong);
  ASSERT_EQ(again.errcode(), 0) << again.body;
  EXPECT_EQ(again.data().at("slotID"), 0);
  EXPECT_EQ(Diamonds(), diamonds + 20);

  Start();
  now += 10;
  EXPECT_EQ(End(false).data().at("slotID"), 0);
  now += 1;
  EXPECT_EQ(End(true).data().at("slotID"), 0) << "a lost game cannot be won afterwards";
  EXPECT_EQ(Diamonds(), diamonds + 20);
}

// A game begun offline and won online, or one left at a wrong answer before, names questions of its own.
TEST_F(JudgeRoutes, AnEndNamingQuestionsOfAnotherGameIsPaidOnceAndOnlyOddFieldsAreMalformed) {
  const int diamonds = Diamonds();
  Start();
  now += 1;
  const ServerReply won = End(true, "9999,3");
  ASSERT_EQ(won.errcode(), 0) << won.body;
  now += 1;
  EXPECT_EQ(End(true, "9999,3").errcode(), 0);
  EXPECT_EQ(Diamonds(), diamonds + 20);
  EXPECT_EQ(End(true, "1,x").status, 400);
  const ServerReply odd =
      Post("game/typo/finish-typo-fix", {{"uid", Uid()}, {"success", "yes"}, {"wrongIds", ""}});
  EXPECT_EQ(odd.status, 400);
}

// The device counts every win, also one paid at its end, on from the count of the last login record it read;
// what it pushes beyond the wins paid is paid, once.
TEST_F(JudgeRoutes, OfflineWinsArePaidOnceFromThePushAndOnlineOnesAreNotPaidAgain) {
  EXPECT_EQ(JudgeRecord().at("localPassedCount"), 0);
  const int diamonds = Diamonds();
  Start();
  now += 20;
  End(true);
  now += 1;
  Push(2, now, 1);
  EXPECT_EQ(Diamonds(), diamonds + 20) << "the online win, paid at its end, is not paid by the push";

  Push(1, now, 3);
  EXPECT_EQ(Diamonds(), diamonds + 60) << "two games won offline";
  Push(1, now, 3);
  Push(1, now, 2);
  EXPECT_EQ(Diamonds(), diamonds + 60) << "the same count again, or an older one, pays nothing";

  const json record = JudgeRecord();
  EXPECT_EQ(record.at("remainCount"), 1) << "the device spent its chances offline";
  EXPECT_EQ(record.at("localPassedCount"), 3) << "the count the device goes on from";
  Push(1, now, 4);
  EXPECT_EQ(Diamonds(), diamonds + 80);
  Push(3, now, 4);
  EXPECT_EQ(JudgeRecord().at("remainCount"), 1) << "a device cannot give itself chances";
}

// Whichever road a win takes to the server (its end, a push) and whatever is lost on the way (a login's
// reply), every win is paid exactly once: after each push the server has paid all the device has won.
TEST_F(JudgeRoutes, EveryWinIsPaidOnceAcrossLostRepliesReconnectsAndNewDays) {
  enum Step {
    kRead,          // a login whose record the device reads
    kLost,          // a login whose reply never arrives
    kStartOnline,   // a start the server draws
    kStartOffline,  // a start the device draws, unknown to the server
    kWinOnline,     // the running game won and ended with the server, begun online or not
    kEndAgain,      // that end sent once more
    kWinOffline,    // the running game won offline
    kPush,
    kNextDay,
  };
  struct Case {
    const char* what;
    std::vector<Step> steps;
  };
  const Case cases[] = {
      {"a lost reply, then a win the next day",
       {kRead, kStartOffline, kWinOffline, kPush, kLost, kNextDay, kStartOffline, kWinOffline, kPush}},
      {"a game begun offline and won after a reconnect that paid an offline win",
       {kRead, kStartOffline, kWinOffline, kStartOffline, kPush, kRead, kWinOnline, kPush}},
      {"a game begun offline and won after a reconnect, after a win paid at its end",
       {kRead, kStartOnline, kWinOnline, kStartOffline, kPush, kRead, kWinOnline, kPush}},
      {"a lost reply, then wins online and offline",
       {kRead, kStartOffline, kWinOffline, kPush, kLost, kPush, kStartOnline, kWinOnline, kPush,
        kStartOffline, kWinOffline, kPush, kRead, kPush}},
      {"an end sent twice and a push repeated",
       {kRead, kStartOnline, kWinOnline, kEndAgain, kPush, kPush, kRead, kEndAgain, kPush}},
      {"lost replies over new days",
       {kRead, kStartOffline, kWinOffline, kPush, kLost, kNextDay, kStartOnline, kWinOnline, kStartOffline,
        kWinOffline, kPush, kLost, kRead, kNextDay, kStartOffline, kWinOffline, kPush, kLost, kPush}},
  };
  int account = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    userId = "judge-" + std::to_string(++account);
    uid = Login(userId);
    const int diamonds = Diamonds();
    // The device's counters, as the game keeps them.
    int remain = 0;
    int64_t lastAt = 0;
    int counted = 0;
    int won = 0;
    for (const Step step : c.steps) {
      switch (step) {
        case kRead: {
          const json record = JudgeRecord();
          remain = record.at("remainCount").get<int>();
          lastAt = record.at("typoLastAt").get<int64_t>();
          counted = record.contains("localPassedCount")
                        ? std::max(counted, record.at("localPassedCount").get<int>())
                        : 0;
          break;
        }
        case kLost: JudgeRecord(); break;
        case kStartOnline: {
          const ServerReply start = Start();
          ASSERT_EQ(start.errcode(), 0) << start.body;
          remain = start.data().at("remainCount").get<int>();
          lastAt = now;
          break;
        }
        case kStartOffline:
          --remain;
          lastAt = now;
          break;
        case kWinOnline:
        case kEndAgain:
          now += 20;
          ASSERT_EQ(End(true).errcode(), 0);
          if (step == kEndAgain) break;
          [[fallthrough]];
        case kWinOffline:
          now += 20;
          lastAt = now;
          ++counted;
          ++won;
          break;
        case kPush:
          Push(remain, lastAt, counted);
          EXPECT_EQ(Diamonds(), diamonds + won * 20) << "after " << won << " wins";
          break;
        case kNextDay:
          now += kDay;
          remain = 3;
          break;
      }
    }
  }
}

// The device pushes its counters before it reads the server's, and has not heard of the pay yet.
TEST_F(JudgeRoutes, APushOfCountersThatPredateThePayKeepsIt) {
  const json before = KeyInfo(uid);
  now += 1;
  ASSERT_EQ(Start().errcode(), 0);
  now += 20;
  ASSERT_EQ(End(true).errcode(), 0);
  now += 1;
  PushCounters(2, now, 1, before);
  PushCounters(2, now, 1, before);
  EXPECT_EQ(Diamonds(), before.at("diamond").get<int>() + 20);
  PushCounters(2, now, 1, KeyInfo(uid));
  EXPECT_EQ(Diamonds(), before.at("diamond").get<int>() + 20) << "once read, the pay is the device's to push";
}

}  // namespace
}  // namespace test
