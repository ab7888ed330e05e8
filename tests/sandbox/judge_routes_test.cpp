#include <set>

#include "sandbox/server_test.h"

namespace test {
namespace {

using nlohmann::json;

constexpr int64_t kDay = 24 * 3600;

// The judge quiz's games on the server: three a day of 21 questions, each won game paid once, whether its
// end comes twice or it was won offline and comes with a push.
class JudgeRoutes : public ServerTest {
 protected:
  JudgeRoutes() : uid(Login()) {}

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
        Post("game/sync/user", {{"userId", "player-1"},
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
    const ServerReply login = Post("game/basic/login", {{"userId", "player-1"}, {"isRealName", "False"}});
    now += 1;
    EXPECT_EQ(login.errcode(), 0) << login.body;
    return login.data().at("activityData").at("typo");
  }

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

// The device counts every win since the login record; only those the server did not pay at their end were won
// offline, and a push repeated pays them no more.
TEST_F(JudgeRoutes, OfflineWinsArePaidOnceFromThePushAndOnlineOnesAreNotPaidAgain) {
  JudgeRecord();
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
  EXPECT_EQ(Diamonds(), diamonds + 60) << "the same count again pays nothing";

  EXPECT_EQ(JudgeRecord().at("remainCount"), 1) << "the device spent its chances offline";
  Push(1, now, 0);
  Push(1, now, 1);
  EXPECT_EQ(Diamonds(), diamonds + 80) << "after the record the device counts from 0 again";
  Push(3, now, 1);
  EXPECT_EQ(JudgeRecord().at("remainCount"), 1) << "a device cannot give itself chances";
}

// A login's reply that never arrived leaves the device counting from the record before; a push must not pay
// those wins again, while a device that read the record is paid its next wins as ever.
TEST_F(JudgeRoutes, WinsAreNotPaidAgainWhenTheLoginsReplyWasLost) {
  JudgeRecord();
  const int diamonds = Diamonds();
  Push(2, now, 1);
  EXPECT_EQ(Diamonds(), diamonds + 20) << "a game won offline";

  JudgeRecord();  // its reply is lost: the device still counts 1
  Push(2, now, 1);
  EXPECT_EQ(Diamonds(), diamonds + 20) << "the same win, not paid again";
  ASSERT_EQ(Start().errcode(), 0);
  now += 20;
  ASSERT_EQ(End(true).errcode(), 0);
  now += 1;
  Push(1, now, 2);
  EXPECT_EQ(Diamonds(), diamonds + 40) << "the online win, paid at its end only";
  Push(0, now, 3);
  EXPECT_EQ(Diamonds(), diamonds + 60) << "a game won offline after it";

  JudgeRecord();  // read: the device counts from 0
  Push(0, now, 1);
  EXPECT_EQ(Diamonds(), diamonds + 80) << "a win of a device that read the record";

  now += kDay;
  JudgeRecord();
  Push(2, now, 1);
  EXPECT_EQ(Diamonds(), diamonds + 100) << "a new day's offline win, though as many as it had before";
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
