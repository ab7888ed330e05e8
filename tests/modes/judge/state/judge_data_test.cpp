/*
 * Checks how the quiz state is stored, loaded, merged with the server's record and changed by
 * starting and finishing a game. The tests share the one JudgeData instance, whose state is kept
 * as a JSON text in the preferences. The fixture can imitate a new run, move the server's clock
 * and script the replies of the start and finish routes. Outcomes are read from the members, the
 * stored text, the events raised and SyncLocal's flag, which tells whether a push is due.
 */
#include "modes/judge/state/judge_data.h"

#include <gmock/gmock.h>

#include <set>

#include "data/progress/progress_test.h"
#include "data/sync_local.h"
#include "engine/engine.h"
#include "framework/events/game_global.h"
#include "framework/json/json_extensions.h"
#include "framework/time/time_util.h"
#include "net/login/app_login_manager.h"

namespace game {
namespace {

using nlohmann::json;
using testing::ElementsAre;

constexpr int64_t kDay = 24 * 3600;
constexpr char kStart[] = "game/typo/start";
constexpr char kEnd[] = "game/typo/finish-typo-fix";

class JudgeDataTest : public test::ProgressTest {
 protected:
  JudgeDataTest() {
    // The requests carry this id as the text \"42\".
    player().uid = 42;
    // Events are kept in the order they were raised, so a test can check that exactly one came, or
    // none. A payload of another type would make the cast throw.
    Events().RegisterEvent(JudgeData::kGameStartedEvent, &owner, [this](const std::any& payload) {
      events.push_back(std::any_cast<JudgeEvent>(payload));
    });
  }

  static JudgeData& judge() { return JudgeData::Ins(); }
  // The fallback tells a key that was never written from an empty text.
  static std::string Stored() { return engine().preferences().GetString(JudgeData::kStateKey, "absent"); }
  static void Store(const std::string& text) { engine().preferences().SetString(JudgeData::kStateKey, text); }
  // As a new run finds the quiz: nothing in memory, then the stored state.
  static void Reload() {
    // Populate changes only the members its text names, so all eight are listed. One left out
    // would keep its value from memory and pass for a loaded one.
    JsonExtensions::Populate(
        json::parse(R"({"RemainChances":0,"StartTime":0,"LastTime":0,"CurrentQuestions":null,
        "AnswerErrorIdxs":null,"LocalPassedCount":0,"IsAnswerWrong":false,"CorrectCnt":0})"),
        judge());
    judge().loadJudgeState();
  }
  // The difference is subtracted from the device's time, so lowering it by 86400 puts the server's
  // clock a day ahead.
  static void MoveServerClock(int64_t seconds) { TimeUtil::SetTimeDiff(TimeUtil::TimeDiff() - seconds); }
  // A reply of the start route with `count` distinct questions of the table.
  static std::string StartReply(int remainCount, int count) {
    // Every row is sound: four characters, idx 3 within them and ids from 1 to count without a
    // repeat. Tests that want a bad game spoil it from here.
    json conf = json::array();
    for (int id = 1; id <= count; ++id)
      conf.push_back(
          {{"id", id}, {"idiom", "迫不及待"}, {"idx", 3}, {"rank", 1}, {"score", 10}, {"typo", "急"}});
    return json{{"errcode", 0}, {"data", {{"remainCount", remainCount}, {"conf", conf}}}}.dump();
  }
  // Plays frames until the start has ended.
  bool StartGame() { return Await(judge().startGame()); }

  engine::Object owner;
  std::vector<JudgeEvent> events;
};

TEST_F(JudgeDataTest, TheNextDayRestoresTheChancesWhileTheSameDayKeepsTheSavedCount) {
  judge().RemainChances = 0;
  judge().LastTime = ServerTime() - 60;
  judge().saveJudgeState();
  Reload();
  EXPECT_EQ(judge().RemainChances, 0) << "today's games are spent";
  // The exact comparison holds only while the server's clock stands still between the two calls.
  EXPECT_EQ(judge().LastTime, ServerTime() - 60);

  // The stored text is the same as before; only the clock has moved, so the three chances come
  // from the change of day.
  MoveServerClock(kDay);
  Reload();
  EXPECT_EQ(judge().RemainChances, 3) << "the next day brings three games";

  // A LastTime of 0 is never today, so the stored single chance gives way to the full three.
  Store(R"({"RemainChances":1,"LastTime":0})");
  Reload();
  EXPECT_EQ(judge().RemainChances, 3) << "never played";
}

// A stored state that cannot be read counts as none: nothing of it is taken, and the day's games are given.
TEST_F(JudgeDataTest, AnUnreadableStoredStateCountsAsNone) {
  // In turn: a text cut short, a text where a number belongs, a bad value deep inside a question,
  // and an array in place of the object. The third has a readable RemainChances of 1 ahead of the
  // fault, which must not be taken either.
  for (const char* stored : {R"({"RemainChances":0,"LastTime":)", R"({"RemainChances":0,"StartTime":"soon"})",
                             R"({"RemainChances":1,"CurrentQuestions":[{"id":"x"}]})", R"([1,2])"}) {
    Store(stored);
    Reload();
    EXPECT_EQ(judge().RemainChances, 3) << stored;
    EXPECT_EQ(judge().StartTime, 0) << stored;
    EXPECT_FALSE(judge().CurrentQuestions) << stored;
  }
}

// A stored game the play screen could not run counts as none, as an unreadable one does.
TEST_F(JudgeDataTest, AStoredStateOutOfRangeCountsAsNone) {
  json game = json::array();
  for (int id = 1; id <= JudgeData::kQuestionCount; ++id)
    game.push_back(
        {{"id", id}, {"idiom", "迫不及待"}, {"idx", 3}, {"rank", 1}, {"score", 10}, {"typo", "急"}});
  // The game began 30 seconds ago, so no change of day can restore the chances. Where 3 comes out
  // instead of the stored 1, the state was rejected. questions may be 21 at most, as the range is
  // cut from the game above.
  const auto stored = [&](int correct, size_t questions, int chances = 1) {
    json state = {{"RemainChances", chances},
                  {"StartTime", ServerTime() - 30},
                  {"LastTime", ServerTime() - 30},
                  {"CorrectCnt", correct}};
    state["CurrentQuestions"] = json(std::vector<json>(game.begin(), game.begin() + questions));
    return state.dump();
  };
  // More right answers than questions, a negative count, one question short, no questions at all,
  // and negative chances.
  for (const std::string& text :
       {stored(22, 21), stored(-1, 21), stored(3, 20), stored(0, 0), stored(2, 21, -1)}) {
    Store(text);
    Reload();
    EXPECT_EQ(judge().RemainChances, 3) << text;
    EXPECT_EQ(judge().StartTime, 0) << text;
    EXPECT_EQ(judge().CorrectCnt, 0) << text;
    EXPECT_FALSE(judge().CurrentQuestions) << text;
  }
  // All 21 answered is the upper bound and still valid; 22 above was not.
  Store(stored(21, 21));
  Reload();
  EXPECT_EQ(judge().CorrectCnt, 21) << "a won game waiting for its reward";
  EXPECT_EQ(judge().RemainChances, 1);
  EXPECT_EQ(judge().CurrentQuestions->size(), 21u);
}

TEST_F(JudgeDataTest, TheSavedFormHasEightKeysAndAMissingKeyLeavesItsMemberAlone) {
  judge().saveJudgeState();
  // The texts are compared as they stand, so the order of the keys counts too.
  EXPECT_EQ(Stored(),
            R"({"RemainChances":0,"StartTime":0,"LastTime":0,"CurrentQuestions":null,"AnswerErrorIdxs":null,)"
            R"("LocalPassedCount":0,"IsAnswerWrong":false,"CorrectCnt":0})");
  // The list is still null here, so the first recorded mistake has to create it.
  judge().recordErrorIdx(7);
  judge().CurrentQuestions = {{.id = 5, .idiom = "不可思议", .idx = 4, .rank = 1, .score = 10, .typo = "义"}};
  // A game day of today keeps the later load from treating the state as an old one.
  judge().LastTime = ServerTime();
  judge().saveJudgeState();
  EXPECT_EQ(json::parse(Stored()).at("CurrentQuestions"),
            json::parse(R"([{"id":5,"idiom":"不可思议","idx":4,"rank":1,"score":10,"typo":"义"}])"));

  // This loads without Reload, since the point is what stays in memory: only CorrectCnt is named,
  // so the mistakes and questions must survive.
  Store(R"({"CorrectCnt":9})");
  judge().loadJudgeState();
  EXPECT_EQ(judge().CorrectCnt, 9);
  EXPECT_THAT(*judge().AnswerErrorIdxs, ElementsAre(7));
  EXPECT_EQ(judge().CurrentQuestions->at(0).typo, "义");
}

TEST_F(JudgeDataTest, TheServersRecordReplacesTheCountsAndNoRecordLeavesNoChances) {
  judge().LocalPassedCount = 2;
  judge().BaseRewardCount = 5;
  // The record names no BaseRewardCount and no paid wins. The first keeps its 5, while the two
  // local wins are cleared to 0.
  judge().parseData(JudgeInitData{.remainCount = 2, .typoLastAt = 1234, .judgeStart = 7, .judgeEnd = 22});
  EXPECT_EQ(judge().RemainChances, 2);
  EXPECT_EQ(judge().LastTime, 1234);
  EXPECT_EQ(judge().DayStartTime, 7);
  EXPECT_EQ(judge().DayEndTime, 22);
  EXPECT_EQ(judge().BaseRewardCount, 5) << "a count of 0 keeps the one before";
  EXPECT_EQ(judge().LocalPassedCount, 0);
  // parseData also saves, so the stored text already has the new count.
  EXPECT_EQ(json::parse(Stored()).at("RemainChances"), 2);

  judge().LocalPassedCount = 1;
  // Without a record the chances and the last time fall to 0, but the local win stays, as nothing
  // says it was paid.
  judge().parseData(std::nullopt);
  EXPECT_EQ(judge().RemainChances, 0);
  EXPECT_EQ(judge().LastTime, 0);
  EXPECT_EQ(judge().LocalPassedCount, 1);
}

// A record that says how many wins the server has paid has the device count on from there; wins of the
// device beyond them are unpaid and kept for the push, unless they are those of an account just left.
TEST_F(JudgeDataTest, TheRecordsCountOfPaidWinsIsWhereTheDeviceCountsOnFrom) {
  // kept is the larger of counted and paid: 1 and 3 give 3, while 5 and 3 give 5, with two wins
  // still to be paid. After a switch of account the paid count wins, so 5 and 3 give 3.
  struct Case {
    int counted;
    int paid;
    bool switchedAccount;
    int kept;
  } const cases[] = {
      {.counted = 1, .paid = 3, .switchedAccount = false, .kept = 3},
      {.counted = 3, .paid = 3, .switchedAccount = false, .kept = 3},
      {.counted = 5, .paid = 3, .switchedAccount = false, .kept = 5},
      {.counted = 5, .paid = 3, .switchedAccount = true, .kept = 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.counted << " counted, " << c.paid << " paid");
    // The flag stands for an account just left, whose wins must not be credited to the next one.
    AppLoginManager::SetMustPullFirst(c.switchedAccount);
    judge().LocalPassedCount = c.counted;
    judge().parseData(JudgeInitData{.remainCount = 1, .localPassedCount = c.paid});
    EXPECT_EQ(judge().LocalPassedCount, c.kept);
    EXPECT_EQ(json::parse(Stored()).at("LocalPassedCount"), c.kept);
  }
  // The flag is static and would otherwise carry over into later tests.
  AppLoginManager::SetMustPullFirst(false);
}

TEST_F(JudgeDataTest, AnOfflineStartDrawsTwentyOneDistinctQuestionsAndSpendsOneChance) {
  SetOnline(false);
  judge().RemainChances = 3;
  // These are the leavings of an earlier game; the start has to clear all three.
  judge().CorrectCnt = 5;
  judge().IsAnswerWrong = true;
  judge().recordErrorIdx(4);
  ASSERT_TRUE(StartGame());
  EXPECT_EQ(judge().RemainChances, 2);
  EXPECT_EQ(judge().StartTime, ServerTime());
  EXPECT_EQ(judge().LastTime, ServerTime());
  EXPECT_EQ(judge().CorrectCnt, 0);
  EXPECT_FALSE(judge().IsAnswerWrong);
  EXPECT_TRUE(judge().AnswerErrorIdxs->empty());
  ASSERT_EQ(judge().CurrentQuestions->size(), 21u);
  std::set<int> ids;
  for (const ConfJudge& question : *judge().CurrentQuestions) {
    // The set drops repeats, so its size of 21 below proves that no question was drawn twice.
    ids.insert(question.id);
    EXPECT_TRUE(question.id >= 0 && question.id < 700);
  }
  EXPECT_EQ(ids.size(), 21u);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_TRUE(events[0].success);
  EXPECT_EQ(events[0].ques.size(), 21u);
  EXPECT_EQ(json::parse(Stored()).at("RemainChances"), 2);
  EXPECT_TRUE(SyncLocal::DataChanged()) << "offline, a save waits for the next push";
  // The whole start ran on the device: nothing was sent, not even a failed attempt.
  EXPECT_TRUE(server.requests().empty());
}

// A bought game whose start failed leaves no chance; offline it must not make one up.
TEST_F(JudgeDataTest, AnOfflineStartWithNoChanceLeftDoesNothing) {
  SetOnline(false);
  judge().RemainChances = 0;
  // The time 77 is long past, yet a start does not hand out a new day's chances by itself.
  judge().LastTime = 77;
  judge().saveJudgeState();
  const std::string before = Stored();
  EXPECT_FALSE(StartGame());
  EXPECT_EQ(judge().RemainChances, 0);
  EXPECT_EQ(judge().StartTime, 0);
  EXPECT_EQ(Stored(), before);
  // This refusal is silent, unlike a draw that comes short, which raises a failure event.
  EXPECT_TRUE(events.empty());
}

// Too thin a table for a game must cost nothing: the start button stays alive for another try.
TEST_F(JudgeDataTest, AnOfflineStartThatDrawsTooFewQuestionsChangesNothingAndAnswersFalse) {
  SetOnline(false);
  auto& table = *config().confJudge.Value;
  // The keys are ids written as text, hence stoi. With those above 40 gone, the draw has to come
  // short of 21.
  std::erase_if(table, [](const auto& row) { return std::stoi(row.first) > 40; });
  judge().RemainChances = 2;
  judge().LastTime = 77;
  judge().CorrectCnt = 4;
  judge().saveJudgeState();
  const std::string before = Stored();
  EXPECT_FALSE(StartGame());
  // Comparing the whole stored text also shows that the chance was not spent first and given back
  // only in memory.
  EXPECT_EQ(Stored(), before);
  EXPECT_EQ(judge().RemainChances, 2);
  EXPECT_EQ(judge().StartTime, 0);
  EXPECT_EQ(judge().LastTime, 77);
  EXPECT_EQ(judge().CorrectCnt, 4);
  EXPECT_FALSE(judge().CurrentQuestions);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_FALSE(events[0].success);
  EXPECT_EQ(events[0].error, JudgeEvent::kBadQuestions);
}

TEST_F(JudgeDataTest, AnOnlineStartTakesTheServersCountOnlyWithExactlyTwentyOneQuestions) {
  judge().RemainChances = 3;
  judge().LastTime = 55;
  struct Case {
    std::string reply;
    bool fail;
    int error;
  };
  // One row of a sound game changed.
  const auto withRow = [](int row, const char* key, const json& value) {
    json reply = json::parse(StartReply(1, 21));
    reply["data"]["conf"][row][key] = value;
    return reply.dump();
  };
  // One question too few or too many, idx on either side of 1 to 4, and idioms of three and five
  // characters are all bad games. Row 9 had id 10; given 3, it repeats row 2. The last two never
  // deliver a game: a refusal by the server and a lost connection.
  const std::vector<Case> refusals = {
      {StartReply(1, 20), false, JudgeEvent::kBadQuestions},
      {StartReply(1, 22), false, JudgeEvent::kBadQuestions},
      {withRow(4, "idx", 0), false, JudgeEvent::kBadQuestions},
      {withRow(20, "idx", 5), false, JudgeEvent::kBadQuestions},
      {withRow(0, "idiom", "不可思"), false, JudgeEvent::kBadQuestions},
      {withRow(7, "idiom", "迫不及待了"), false, JudgeEvent::kBadQuestions},
      {withRow(9, "id", 3), false, JudgeEvent::kBadQuestions},
      {R"({"errcode":42001,"errmsg":"今天的案子都断完了"})", false, JudgeEvent::kRefused},
      {"", true, JudgeEvent::kNoConnection},
  };
  for (const Case& refusal : refusals) {
    // Events pile up over the fixture's life, so they are cleared before each start to count its
    // own.
    events.clear();
    if (refusal.fail)
      server.Fail(kStart);
    else
      server.Answer(kStart, refusal.reply);
    EXPECT_FALSE(StartGame()) << refusal.reply;
    ASSERT_EQ(events.size(), 1u) << refusal.reply;
    EXPECT_FALSE(events[0].success);
    EXPECT_EQ(events[0].error, refusal.error) << refusal.reply;
    // Only a refusal has words of the server's to show.
    EXPECT_EQ(events[0].msg, refusal.error == JudgeEvent::kRefused ? "今天的案子都断完了" : "")
        << refusal.reply;
    // The bad games came with a remainCount of 1. Keeping 3 shows that the questions are checked
    // before the server's count is taken.
    EXPECT_EQ(judge().RemainChances, 3) << refusal.reply;
    EXPECT_EQ(judge().LastTime, 55) << refusal.reply;
    EXPECT_EQ(judge().StartTime, 0) << refusal.reply;
  }

  events.clear();
  server.Answer(kStart, R"({"errcode":0})");
  EXPECT_FALSE(StartGame());
  EXPECT_TRUE(events.empty()) << "a reply without data fails silently";

  server.Answer(kStart, StartReply(1, 21));
  EXPECT_TRUE(StartGame());
  EXPECT_EQ(judge().RemainChances, 1);
  EXPECT_EQ(judge().StartTime, ServerTime());
  EXPECT_EQ(judge().CurrentQuestions->size(), 21u);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_TRUE(events[0].success);
  EXPECT_EQ(events[0].ques.size(), 21u);
  EXPECT_EQ(server.Sent(kStart).back().at("uid"), "42");
}

TEST_F(JudgeDataTest, AFinishReportsTheWrongAnswersOnceEachInOrderAndAWinCountsLocally) {
  judge().StartTime = ServerTime() - 50;
  judge().recordErrorIdx(3);
  // The same mistake twice must be reported once, so the request carries \"3,5\".
  judge().recordErrorIdx(3);
  judge().recordErrorIdx(5);
  server.Answer(kEnd, R"({"errcode":0,"data":{"slotID":23}})");
  // The flag is cleared first, so that what it says afterwards is the doing of this finish.
  SyncLocal::SetDataChanged(false);
  EXPECT_EQ(Await(judge().finishGame(true, 50)), 23);
  EXPECT_EQ(judge().StartTime, 0);
  EXPECT_EQ(judge().LastTime, ServerTime());
  EXPECT_EQ(judge().LocalPassedCount, 1);
  EXPECT_FALSE(SyncLocal::DataChanged()) << "the chip shows that the end paid the win";
  // The whole body is compared, which shows that the 50 passed to finishGame is not sent.
  EXPECT_EQ(server.Sent(kEnd).back(),
            json::parse(R"({"uid":"42","success":"true","wrongIds":"3,5","ver":"2.1.0"})"));
  server.Answer(kEnd, R"({"errcode":0,"data":{"slotID":0}})");
  // A 0 is a win the server accepted without a chip. The -1 further down stands for a loss, a
  // refusal, a failed connection or being offline.
  EXPECT_EQ(Await(judge().finishGame(true, 50)), 0);
  EXPECT_EQ(judge().LocalPassedCount, 2);
  EXPECT_TRUE(SyncLocal::DataChanged()) << "an end without a chip may not have paid it, as for a game begun "
                                           "offline: the push does";

  judge().clearErrorIdx();
  SyncLocal::SetDataChanged(false);
  EXPECT_EQ(Await(judge().finishGame(false, 0)), -1);
  EXPECT_EQ(server.Sent(kEnd).back().at("wrongIds"), "");
  EXPECT_EQ(server.Sent(kEnd).back().at("success"), "false");
  EXPECT_EQ(judge().LocalPassedCount, 2);
  EXPECT_FALSE(SyncLocal::DataChanged()) << "a loss leaves nothing to push";

  server.Answer(kEnd, R"({"errcode":42001})");
  EXPECT_EQ(Await(judge().finishGame(true, 9)), -1);
  // A refusal is an answer, so the win is not counted; a finish that gets no answer, as below,
  // does count it.
  EXPECT_EQ(judge().LocalPassedCount, 2) << "the server refused this win";

  // Paid at its end or not, the push settles it: the server pays whatever its ends did not.
  SyncLocal::SetDataChanged(false);
  events.clear();
  server.Fail(kEnd);
  EXPECT_EQ(Await(judge().finishGame(true, 9)), -1);
  EXPECT_EQ(judge().LocalPassedCount, 3) << "a win whose end got no answer";
  EXPECT_EQ(json::parse(Stored()).at("LocalPassedCount"), 3);
  EXPECT_TRUE(SyncLocal::DataChanged()) << "its push is due";
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].error, JudgeEvent::kNoConnection);
  server.Fail(kEnd);
  EXPECT_EQ(Await(judge().finishGame(false, 0)), -1);
  EXPECT_EQ(judge().LocalPassedCount, 3) << "a loss counts nothing";

  SetOnline(false);
  const size_t sent = server.requests().size();
  // Offline the answer is -1 too, but the win is counted without a request. The number sent is
  // compared with the one before, since earlier finishes did reach the server.
  EXPECT_EQ(Await(judge().finishGame(true, 40)), -1);
  EXPECT_EQ(judge().LocalPassedCount, 4) << "an offline win waits for the next push";
  EXPECT_EQ(server.requests().size(), sent);
}

TEST_F(JudgeDataTest, TheDaysVideoPlaysCountDownAndComeBackTheNextDay) {
  // The limit is read from the configuration, so the test holds for any value that allows two
  // plays.
  EXPECT_EQ(judge().GetLeftAdTime(), conf().maxActivityTimesByAd);
  judge().SubLeftAdTime();
  judge().SubLeftAdTime();
  EXPECT_EQ(judge().GetLeftAdTime(), conf().maxActivityTimesByAd - 2);
  // No reload is needed: the count itself notices the new day when it is asked for.
  MoveServerClock(kDay);
  EXPECT_EQ(judge().GetLeftAdTime(), conf().maxActivityTimesByAd);
}

}  // namespace
}  // namespace game
