/*
 * Tests the chain mode's record at two levels. Against a scripted server, ReqSync and ReqStart are
 * checked for what they store and report after a grant, a refusal or a lost reply. Without a
 * server, a live level is filled slot by slot, and listeners count the events that its setters,
 * judgement and selection raise. Both fixtures dispose of the shared record at the end, so that no
 * test inherits another's state.
 */
#include "modes/chain/state/idiom_chain_data.h"

#include <gmock/gmock.h>

#include "data/progress/progress_test.h"
#include "framework/events/game_global.h"

namespace game {
namespace {

using testing::ElementsAre;

constexpr char kCount[] = "game/long/count";
constexpr char kStart[] = "game/long/start";

// The mode record's two requests, against a server that answers as told.
class ChainDataTest : public test::ProgressTest {
 protected:
  // The id is set before any request is made; it travels as the text "42".
  ChainDataTest() { player().uid = 42; }
  ~ChainDataTest() override { IdiomChainData::Dispose(); }

  static IdiomChainData& data() { return IdiomChainData::Instance(); }
};

TEST_F(ChainDataTest, ACountTakesThePlaysLeftAndAnyFailureLeavesNoneAndSaysWhy) {
  server.Answer(kCount, R"({"errcode":0,"data":{"countLeft":2}})");
  // The result is the message for the player, and an empty one means success.
  EXPECT_EQ(Await(data().ReqSync()), "");
  EXPECT_EQ(data().timesLeft, 2);
  EXPECT_EQ(server.Sent(kCount).back().at("uid"), "42");

  // A refusal is told in the server's words; only a lost or unreadable reply blames the network.
  constexpr char kNetwork[] = "无法连接，请检查网络";
  // Replies paired with the message expected. A refusal without words gets a general text. Code 0
  // with no data, or with a count that is not a number, is treated as unreadable and blames the
  // network.
  const struct {
    const char* reply;
    const char* told;
  } kFailures[] = {
      {R"({"errcode":42001,"errmsg":"今日已关闭"})", "今日已关闭"},
      {R"({"errcode":42001,"errmsg":""})", "请求失败，请稍后再试"},
      {R"({"errcode":0})", kNetwork},
      {R"({"errcode":0,"data":{"countLeft":"many"}})", kNetwork},
      {"", kNetwork},
  };
  for (const auto& failure : kFailures) {
    // Put back to 2 each time, so that the 0 below comes from this failure and not from the one
    // before.
    data().timesLeft = 2;
    // An empty reply in the table means that the request itself fails.
    if (*failure.reply)
      server.Answer(kCount, failure.reply);
    else
      server.Fail(kCount);
    EXPECT_EQ(Await(data().ReqSync()), failure.told) << failure.reply;
    EXPECT_EQ(data().timesLeft, 0) << failure.reply;
  }
}

TEST_F(ChainDataTest, AStartTakesThePlaysLeftAndTheChipWhileARefusalKeepsBoth) {
  // Nothing was granted yet, so the -1 and 0 below are the values of a new record.
  server.Answer(kStart, R"({"errcode":42001,"errmsg":"no"})");
  EXPECT_FALSE(Await(data().ReqStart()));
  EXPECT_EQ(data().chipId, -1);
  EXPECT_EQ(data().timesLeft, 0);

  server.Answer(kStart, R"({"errcode":0,"data":{"countLeft":1,"slotID":23}})");
  EXPECT_TRUE(Await(data().ReqStart()));
  EXPECT_EQ(data().timesLeft, 1);
  EXPECT_EQ(data().chipId, 23);

  // A failed start keeps the earlier 1 and 23, unlike a failed ReqSync, which sets the plays to 0.
  server.Fail(kStart);
  EXPECT_FALSE(Await(data().ReqStart()));
  EXPECT_EQ(data().timesLeft, 1);
  EXPECT_EQ(data().chipId, 23);
}

// The live level: slots, candidates and the judgement of a full row against any accepted idiom.
class ChainLevelTest : public test::EngineTest {
 protected:
  // The listeners are added before any level starts, so they also hear what a set-up raises. Tests
  // that measure an exact number therefore set the counter to 0 first.
  ChainLevelTest() {
    Events().OnIdiomChainQuestionStateChange.Add(&owner, [this] { ++judged; });
    Events().OnIdiomChainSelectedItemChange.Add(
        &owner, [this](IdiomChainQuestionItemData& before, IdiomChainQuestionItemData& now) {
          selections.emplace_back(before.index, now.index);
        });
    Events().OnIdiomChainAnswerQuestionChange.Add(&owner, [this] { ++candidateChanges; });
    data().InitLevelData();
  }
  ~ChainLevelTest() override { IdiomChainData::Dispose(); }

  static IdiomChainData& data() { return IdiomChainData::Instance(); }
  static IdiomChainLevelData& level() { return *data().levelData; }
  // Puts the candidates of these characters into slots 1 to 3, as the run links them.
  static void Fill(const std::vector<std::string>& characters) {
    // Character k goes to slot k + 1, because slot 0 holds the start character. With 马 and 当,
    // slots 1 and 2 are filled and slot 3 is still open.
    for (size_t k = 0; k < characters.size(); ++k) {
      const auto found = std::ranges::find_if(level().answerItems, [&](const auto& candidate) {
        return candidate->tile == characters[k] && !candidate->questionItemData();
      });
      // A failed assertion here leaves Fill but not the test that called it.
      ASSERT_NE(found, level().answerItems.end()) << characters[k];
      // The link is made in both directions. Without the second half, the search above would offer
      // the same candidate again for a repeated character.
      level().slot(static_cast<int>(k) + 1).setAnswerData(found->get());
      (*found)->setQuestionItemData(&level().slot(static_cast<int>(k) + 1));
    }
  }

  // Two accepted idioms share the start 一. The candidates hold the characters needed for either,
  // and 天, which belongs to neither.
  const IdiomChainLevelConf conf{{"一心一意", "一马当先"}, {"心", "马", "一", "当", "意", "先", "天"}};
  engine::Object owner;
  int judged = 0;
  int candidateChanges = 0;
  std::vector<std::pair<int, int>> selections;
};

TEST_F(ChainLevelTest, AnyAcceptedIdiomIsRightAWrongOrPartRowIsNot) {
  data().StartLevel(conf);
  EXPECT_EQ(level().startTile(), "一");
  judged = 0;
  Fill({"马", "当"});
  EXPECT_EQ(level().GetCurAnswer(), "一马当");
  EXPECT_FALSE(level().isFillAll);
  EXPECT_FALSE(level().isAllRight);
  data().StartLevel(conf);
  // Works only if the restart has freed the candidates: there is one 马, and it was placed above.
  Fill({"马", "当", "先"});
  EXPECT_TRUE(level().isAllRight) << "the second accepted idiom counts as the first";

  data().StartLevel(conf);
  // Gives 一心一天, a full row that matches neither accepted idiom.
  Fill({"心", "一", "天"});
  EXPECT_EQ(level().GetCurAnswer(), "一心一天");
  EXPECT_TRUE(level().isFillAll);
  EXPECT_FALSE(level().isAllRight);
  EXPECT_GT(judged, 0);
}

TEST_F(ChainLevelTest, ASetUpSelectsSlotOneQuietlyJudgesOnceHoweverOftenAndEndsJudgingWhenCleared) {
  // Started twice on purpose: a second subscription left by the second start would show below as
  // two judgements for one change.
  data().StartLevel(conf);
  data().StartLevel(conf);
  EXPECT_EQ(level().curSelectedData().index, 1);
  EXPECT_TRUE(selections.empty()) << "the set-up selects without an event";
  level().setCurSelectedData(level().slot(3));
  EXPECT_THAT(selections, ElementsAre(std::pair(1, 3)));

  judged = 0;
  // The slot is already empty, yet setting it raises the event, which makes this a simple way to
  // trigger one judgement.
  level().slot(2).setAnswerData(nullptr);
  EXPECT_EQ(judged, 1) << "subscribed once";

  // Counts the level as completed and ends judging, so the same setter call no longer adds to the
  // counter.
  data().FinishCurLevel();
  EXPECT_EQ(data().curLevel, 1);
  level().slot(2).setAnswerData(nullptr);
  EXPECT_EQ(judged, 1) << "a finished level judges nothing";

  // Views may hold on to a slot across levels, so its address is compared before and after a new
  // start.
  const auto* slotOne = &level().slot(1);
  data().StartLevel(conf);
  EXPECT_EQ(&level().slot(1), slotOne) << "the slots stay the same objects";
  EXPECT_EQ(level().answerItems.size(), conf.answers.size());
  EXPECT_TRUE(level().isJudging());
}

TEST_F(ChainLevelTest, EverySetterRaisesItsEventAlsoWithoutAChange) {
  data().StartLevel(conf);
  IdiomChainAnswerItemData& candidate = *level().answerItems.front();
  // Drops what the start itself raised. Three setter calls follow, and each must count, although
  // the second repeats the first.
  candidateChanges = 0;
  candidate.setIsShield(false);
  candidate.setIsShield(false);
  candidate.setQuestionItemData(nullptr);
  EXPECT_EQ(candidateChanges, 3);
  judged = 0;
  level().slot(1).setAnswerData(nullptr);
  level().slot(1).setAnswerData(nullptr);
  EXPECT_EQ(judged, 2);
}

TEST_F(ChainLevelTest, DisposeEndsJudgingAndTheNextRecordIsNew) {
  data().StartLevel(conf);
  data().chipId = 31;
  data().timesLeft = 2;
  IdiomChainData::Dispose();
  // Asking for the record after Dispose creates a new one, so these are starting values and not
  // leftovers of 31 and 2.
  EXPECT_EQ(data().chipId, -1);
  EXPECT_EQ(data().timesLeft, 0);
  EXPECT_EQ(data().curLevel, 0);
  EXPECT_FALSE(data().levelData);
  // The first call removes the record made by the checks above, the second finds none, and the
  // fixture's destructor then calls once more. Repeated disposal must do no harm.
  IdiomChainData::Dispose();
  IdiomChainData::Dispose();
}

}  // namespace
}  // namespace game
