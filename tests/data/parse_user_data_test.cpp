/*
 * Feeds server records to PlayerData::ParseUserData and checks both the fields and the order of
 * the notices sent out. The fixture hooks the DataLinks callbacks and the change event, and each
 * appends a line to one shared list, so a test can compare the whole sequence. An accepted record
 * gives dress, festival and change notices, followed by those for the tuned configuration or the
 * judge. Loops clear the list before each record, or earlier notices would be counted again.
 */
#include <nlohmann/json.hpp>

#include "config/config_mgr.h"
#include "data/data_links.h"
#include "data/data_test.h"
#include "data/sync_local.h"
#include "framework/events/game_global.h"

namespace game {
namespace {

using testing::ElementsAre;

class ParseUserDataTest : public test::DataTest {
 protected:
  ParseUserDataTest() {
    player().Init();
    DataLinks& links = DataLinks::Instance();
    links.parseDressData = [this](bool notify) { calls.push_back(fmt::format("dress {}", notify)); };
    links.syncFestivalData = [this](bool retry) { calls.push_back(fmt::format("festival {}", retry)); };
    links.challengeConfigOpen = [this](bool open) { calls.push_back(fmt::format("open {}", open)); };
    links.challengeConfigOpenHour = [this](int start, int end) {
      calls.push_back(fmt::format("hours {} {}", start, end));
    };
    // An empty optional is a notice of its own here, "judge none", and differs from not being
    // called.
    links.parseJudgeData = [this](const std::optional<JudgeInitData>& judge) {
      calls.push_back(judge ? fmt::format("judge {} {}", judge->remainCount, judge->typoLastAt)
                            : "judge none");
    };
    Events().OnUserDataChange.Add(&owner, [this] { calls.emplace_back("changed"); });
  }

  // The parsed record lives only for the length of this call, and the player gets a pointer to it.
  void Parse(std::string_view record, bool notifyDress = true) {
    const Json data = Json::parse(record);
    player().ParseUserData(&data, notifyDress);
  }

  std::vector<std::string> calls;
  engine::Object owner;
};

// Without a record the dress is still refreshed, but with false even though the caller asked for
// true. The used tip count stays, and the player doesn't count as handled.
TEST_F(ParseUserDataTest, NoRecordOnlyRefreshesTheDress) {
  player().usedServerTipCnt = 3;
  player().ParseUserData(nullptr, true);
  EXPECT_THAT(calls, ElementsAre("dress false"));
  EXPECT_EQ(player().usedServerTipCnt, 3);
  EXPECT_FALSE(player().hasHandled);
}

// Ranks below one are raised, so 0 and -2 both end as 1. The wives are replaced rather than
// merged, a level sent as text is read as a number, and the count of used tips starts again at 0.
// Applying a record doesn't mark the data as changed.
TEST_F(ParseUserDataTest, ARecordIsAppliedAndTheRanksAreAtLeastOne) {
  player().usedServerTipCnt = 3;
  player().wives = {5};
  Parse(R"({"uid":42,"name":"小明","roleLvl":0,"houseLvl":-2,"dayStartLvl":0,"wives":[3,1],"level":"20"})",
        false);
  EXPECT_THAT(calls, ElementsAre("dress false", "festival false", "changed"));
  EXPECT_EQ(player().uid, 42);
  EXPECT_EQ(player().name, "小明");
  EXPECT_EQ(player().level, 20);
  EXPECT_THAT(player().wives, ElementsAre(3, 1));
  EXPECT_EQ(std::vector({player().roleLvl, player().houseLvl, player().dayStartLvl}), std::vector({1, 1, 1}));
  EXPECT_EQ(player().usedServerTipCnt, 0);
  EXPECT_TRUE(player().hasHandled);
  EXPECT_FALSE(SyncLocal::DataChanged());
}

// The opening notice goes out even for an empty configuration, with true. The hours follow only
// when both ends are given and neither is negative. An end of 21 from an earlier case isn't
// carried over to a record with only a start. A member of the wrong type silences both notices.
TEST_F(ParseUserDataTest, TheTunedConfigurationSetsTheChallengesOpening) {
  const struct {
    const char* conf;
    std::vector<std::string> calls;
  } cases[] = {
      {R"({})", {"open true"}},
      {R"({"challOpen":false})", {"open false"}},
      {R"({"challOpen":true,"challStart":9,"challEnd":21})", {"open true", "hours 9 21"}},
      {R"({"challStart":9})", {"open true"}},
      {R"({"challStart":-1,"challEnd":21})", {"open true"}},
      {R"({"challEnd":21})", {"open true"}},
      {R"({"challStart":9,"challEnd":-1})", {"open true"}},
      {R"({"challOpen":"yes","challStart":9,"challEnd":21})", {}},
  };
  for (const auto& [conf, expected] : cases) {
    calls.clear();
    Parse(fmt::format(R"({{"eConf":{}}})", conf));
    // These three come first for each record; what the configuration adds is expected after them.
    std::vector<std::string> wanted = {"dress true", "festival false", "changed"};
    wanted.insert(wanted.end(), expected.begin(), expected.end());
    EXPECT_EQ(calls, wanted) << conf;
  }
}

TEST_F(ParseUserDataTest, TheTunedConfigurationTakesEffect) {
  const OnlineConf& conf = ConfigMgr::Instance().GetOnlineConf();
  Parse(R"({"eConf":{"maxE":12,"challOpen":false}})");
  EXPECT_EQ(conf.maxE, 12);
  EXPECT_FALSE(conf.challOpen);
  // The faulty value leaves the 12 from the record before in force.
  Parse(R"({"eConf":{"maxE":"many"}})");
  EXPECT_EQ(conf.maxE, 12);
  EXPECT_TRUE(player().hasHandled);
}

// A null typo is passed on as "none", while a missing typo or a null activityData isn't passed on
// at all. A typo with a text for its count is dropped without a notice, and the three usual
// notices still go out.
TEST_F(ParseUserDataTest, TheJudgesRecordGoesToTheQuizWhenItIsThere) {
  const struct {
    const char* record;
    std::vector<std::string> judge;
  } cases[] = {
      {R"({"activityData":{"typo":{"remainCount":3,"typoLastAt":1700000000}}})", {"judge 3 1700000000"}},
      {R"({"activityData":{"typo":null}})", {"judge none"}},
      {R"({"activityData":{}})", {}},
      {R"({"activityData":null})", {}},
      {R"({"activityData":{"typo":{"remainCount":"many"}}})", {}},
  };
  for (const auto& [record, judge] : cases) {
    calls.clear();
    Parse(record);
    std::vector<std::string> wanted = {"dress true", "festival false", "changed"};
    wanted.insert(wanted.end(), judge.begin(), judge.end());
    EXPECT_EQ(calls, wanted) << record;
  }
}

// Fields are applied in order until the first wrong one: uid is taken, level stops the apply, and
// energy keeps its default of 10. The steps after the apply still run, so the tip count is reset,
// the player counts as handled and the tuned configuration is read.
TEST_F(ParseUserDataTest, AWrongMemberEndsTheApplyButNotTheParse) {
  player().usedServerTipCnt = 2;
  Parse(R"({"uid":42,"level":"many","energy":50,"roleLvl":0,"eConf":{"challOpen":false}})");
  EXPECT_EQ(player().uid, 42);
  EXPECT_EQ(player().level, 1);
  EXPECT_EQ(player().energy, 10);
  EXPECT_EQ(player().usedServerTipCnt, 0);
  EXPECT_TRUE(player().hasHandled);
  EXPECT_THAT(calls, testing::Contains("open false"));
  EXPECT_TRUE(Logged("level"));
}

// The exception comes before the first notice, so not even the dress is refreshed.
TEST_F(ParseUserDataTest, ARecordThatIsNoObjectChangesNothing) {
  for (const char* record : {"[]", "3", R"("uid")"}) {
    EXPECT_THROW(Parse(record), JsonError) << record;
  }
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(player().hasHandled);
}

// The record's configuration triggers the callback that throws, in the middle of a parse.
// Unwinding destroys the gate object, and that has to open the gate again; otherwise later changes
// would go unmarked.
TEST_F(ParseUserDataTest, ARecordAppliedBehindTheClosedGateLeavesItOpenHoweverItEnds) {
  SyncLocal::SetDataChanged(false);
  DataLinks::Instance().challengeConfigOpen = [](bool) { throw std::runtime_error("the challenge is busy"); };
  EXPECT_THROW(
      {
        const SyncLocal::ClosedGate gate;
        Parse(R"({"uid":1,"eConf":{}})");
      },
      std::runtime_error);
  EXPECT_TRUE(SyncLocal::dataChangeOpen());
  // Marking a change proves that the gate lets it through, beyond what the query says.
  SyncLocal::SetDataChanged(true);
  EXPECT_TRUE(SyncLocal::DataChanged());
}

// Range faults refuse the record as a whole, unlike a wrong type, which stops the apply midway.
// Most records here carry level 31, so a partial apply would show against the 30 set first. Ranks
// are treated differently: those are raised to one and the record is accepted.
TEST_F(ParseUserDataTest, ARecordWithNegativeCountsOrALevelBeyondWhereTheLastLeadsIsRefusedWhole) {
  Parse(R"({"uid":42,"level":30,"diamond":500,"tipCnt":7,"loginAt":1000})");
  // The first record sent notices of its own; they must go before the check that the refused ones
  // send none.
  calls.clear();
  const int top = ConfigMgr::Instance().GetOnlineConf().topLvl;
  for (const std::string& record : std::vector<std::string>{
           R"({"uid":42,"level":31,"diamond":-3,"tipCnt":9})", R"({"uid":42,"level":31,"tipCnt":-1})",
           R"({"uid":42,"energy":-5,"level":31})",
           fmt::format(R"({{"uid":42,"level":{},"diamond":600}})", top + 2), R"({"uid":42,"level":0})",
           R"({"uid":-3,"level":31})", R"({"uid":42,"loginAt":-3,"level":31})"}) {
    Parse(record);
    EXPECT_EQ(player().level, 30) << record;
    EXPECT_EQ(player().diamond, 500) << record;
    EXPECT_EQ(player().tipCnt, 7) << record;
    EXPECT_EQ(player().uid, 42) << record;
  }
  EXPECT_TRUE(calls.empty()) << "nothing was told of a change";
  // With a last level of top, the levels up to top + 1 are accepted and top + 2 is refused above.
  // A diamond count of 0 is valid, as only negative counts are refused.
  Parse(fmt::format(R"({{"uid":42,"level":{},"diamond":0}})", top));
  EXPECT_EQ(player().level, top) << "the last level is a level";
  EXPECT_EQ(player().diamond, 0);
  Parse(fmt::format(R"({{"uid":42,"level":{},"diamond":4}})", top + 1));
  EXPECT_EQ(player().level, top + 1) << "one past the last is where a player who passed it waits";
  EXPECT_EQ(player().diamond, 4);
}

}  // namespace
}  // namespace game
