/*
 * Checks what request objects yield as fields, by name, order and value, and the route that each
 * class declares. Pairs flattens the fields into a vector so that a matcher can compare their
 * order as well as their content, while Routes expands a list of classes into their paths. The
 * version comes from the InitMark singleton, so a test that looks at its value sets it before
 * constructing the request.
 */
#include "net/requests.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "data/init_mark.h"
#include "support/engine_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::Pair;
using Value = RequestFields::Value;

class RequestsTest : public test::EngineTest {};

std::vector<std::pair<std::string, Value>> Pairs(const Requets::Base& request) {
  std::vector<std::pair<std::string, Value>> pairs;
  // The named local keeps the field list alive through the loop, which a temporary inside the
  // range expression might not.
  const RequestFields fields = request.Fields();
  for (const auto& entry : fields.entries()) pairs.emplace_back(entry.name, entry.value);
  return pairs;
}

TEST_F(RequestsTest, FieldsGoOutInDeclarationOrderWithTheVersionLast) {
  InitMark::Instance().version = "2.3.4";
  Requets::PassLevel pass;
  pass.uid = 7;
  pass.lvl = 12;
  pass.secret = "s";
  pass.combo = 3;
  // diamond and festivalCoin were never assigned, so their zeros show that defaults are sent
  // rather than left out.
  EXPECT_THAT(Pairs(pass), ElementsAre(Pair("uid", Value(int64_t{7})), Pair("lvl", Value(int64_t{12})),
                                       Pair("secret", Value("s")), Pair("combo", Value(int64_t{3})),
                                       Pair("diamond", Value(int64_t{0})),
                                       Pair("festivalCoin", Value(int64_t{0})), Pair("ver", Value("2.3.4"))));
}

TEST_F(RequestsTest, BasicLoginLeavesItsUnsetTextsNull) {
  Requets::BasicLogin login;
  login.userId = "u";
  login.platform = "Android";
  const RequestFields fields = login.Fields();
  std::vector<std::string> names;
  for (const auto& entry : fields.entries()) names.push_back(entry.name);
  EXPECT_THAT(names, ElementsAre("userId", "first", "gld", "st", "pf", "scene", "platform", "channel", "idfa",
                                 "abType", "distinctID", "isRealName", "ver"));
  EXPECT_EQ(*fields.Find("first"), Value(false));
  EXPECT_EQ(*fields.Find("st"), Value(int64_t{0}));
  for (const char* name : {"gld", "pf", "scene", "channel", "idfa", "distinctID"})
    EXPECT_EQ(*fields.Find(name), Value()) << name;
}

TEST_F(RequestsTest, OnlineSyncSendsOneVersionInItsOwnPlace) {
  InitMark::Instance().version = "2.1.0";
  Requets::OnlineSync sync;
  sync.uid = "42";
  // ElementsAre also fixes the length, so a second ver appended after the class's own would fail
  // here.
  EXPECT_THAT(Pairs(sync), ElementsAre(Pair("uid", Value("42")), Pair("ver", Value("2.1.0"))));
}

TEST_F(RequestsTest, TheVersionIsTakenWhenTheRequestIsMade) {
  InitMark::Instance().version = "2.1.0";
  const Requets::Ping ping;
  InitMark::Instance().version = "9.9.9";
  // Fields() runs after the version has become 9.9.9, yet 2.1.0 is expected: the constructor
  // captures it.
  EXPECT_THAT(Pairs(ping), ElementsAre(Pair("ver", Value("2.1.0"))));
}

template <class... Request>
std::vector<std::string_view> Routes() {
  // The pack expansion keeps the order of the list, and a class without a static route does not
  // compile.
  return {Request::route.path...};
}

// Every class, to check that each names a route of its own.
TEST_F(RequestsTest, EveryRouteButTheAdRecordBelongsToOneClass) {
  using namespace Requets;
  const auto routes =
      Routes<AppLogin, BasicLogin, SyncUser, ChooseAccount, KeyInfo, OnlineSync, Ping, FirstRange,
             TestUserInfo, Data::RedUnlockLevel, PassLevel, UnlockLevel, UpdateRole, UpdateHouse, MarryWife,
             GetEnergy, UseTip, GetGift, SyncNewYear, FestivalInfo, AddModCount, PostRealName, RecordIdiom,
             DelIdiom, GetIdiom, Report, DecorateMakeup, DecorateBuy, StartChallenge, FinishChallenge,
             RewardChallenge, GetChallRank, GetFlowerRank, GetMyCustomGame, GetQuesRank, UploadCustomGame,
             JudgeStart, JudgeEnd, GetChipInfo, GetChallInfo, GetStoryReWard, GetWorldRank, GetWeekRank,
             GetComboRank, GetPoemRank, BonusStaff, FullAdReward, PoemStart, PoemCount, PoemFinish,
             IdiomChainSync, IdiomChainStart, IdiomChainEnd, LotteryCount, LotteryStart, FestivalLottery,
             OnlinePackStart, TestPurchase, PatchCheck, GetRedInfo, RedOpen, RedCashing, RedOrders,
             MultiRedInfo, AdCountReq, AdCount>();
  EXPECT_EQ(routes.size(), 66u);
  std::map<std::string_view, int> classes;
  for (const std::string_view path : routes) ++classes[path];
  // The 66 classes give 65 different paths, since AdCountReq and AdCount share one.
  for (const auto& [path, count] : classes) EXPECT_EQ(count, path == "game/earn/ad_count" ? 2 : 1) << path;
  const AdCountReq adCount;
  // Going through Base checks that attribute() reports the class's own route to code that knows
  // only the base type.
  const Base& request = adCount;
  EXPECT_EQ(request.attribute().path, "game/earn/ad_count");
  EXPECT_EQ(request.attribute().method, HttpMethod::SAFE_POST);
}

}  // namespace
}  // namespace game
