/*
 * Drives the cash bags from a level start through opening to withdrawal, and compares the account
 * with sums the tests keep themselves. StartLevel yields a bag, Open turns it into money, and
 * Account and Withdraw work on the balance that results. The fixture's `uid` goes into the
 * requests through Uid, so assigning it switches the player. A second, parameterized fixture runs
 * the same level start and rank rise with bags on and off.
 */
#include <set>

#include "sandbox/server_test.h"

namespace test {
namespace {

using nlohmann::json;

// The cash bags as the server keeps them: each opens once, as it was meant to open, and the balance is what
// was opened less what was withdrawn.
class CashRoutes : public ServerTest {
 protected:
  // The base class is built first, so the server is there before Login asks it for a player.
  CashRoutes() : ServerTest(/*cashBags=*/true), uid(Login()) {}

  // Takes the fields by value and adds the player's uid, so call sites list only what differs;
  // with no argument it gives an object holding the uid alone.
  json Uid(json fields = json::object()) {
    fields["uid"] = uid;
    return fields;
  }
  // Passes the level before and starts `level`; answers its bag, null for none.
  json StartLevel(int level) {
    // Level 1 has no level before it to pass. For level 4 this reports level 3 as passed and then
    // starts 4; calling it again for the same level repeats both requests.
    if (level > 1) {
      EXPECT_EQ(SafePost("game/player/pass_earn",
                         Uid({{"lvl", level - 1}, {"diamond", 0}, {"festivalCoin", 0}, {"combo", 0}}))
                    .errcode(),
                0);
    }
    const ServerReply reply = SafePost("game/player/unlock_earn", Uid({{"lvl", level}}));
    EXPECT_EQ(reply.errcode(), 0) << reply.body;
    return reply.data().at("cashBag");
  }
  // Sends the bag's own id and type but takes the way of opening from the caller, so a test can
  // ask for the wrong one. An openType of 1 means by video, 0 means without.
  ServerReply Open(const json& bag, int openType) {
    return SafePost(
        "game/earn/open_cbag",
        Uid({{"bagKey", bag.at("earnID")}, {"bagType", bag.at("earnType")}, {"openType", openType}}));
  }
  json Account() { return SafePost("game/earn/info", Uid()).data(); }
  ServerReply Withdraw(const std::string& cid) {
    return SafePost("game/earn/come_true",
                    Uid({{"gameId", "g"}, {"userId", "player-1"}, {"channel", "pubtest"}, {"cid", cid}}));
  }

  int64_t uid;
};

TEST_F(CashRoutes, ABagOpensOnceTheWayItWasMeantAndTheBalanceAddsUp) {
  EXPECT_TRUE(StartLevel(1).is_null()) << "the first level teaches the board";
  int opened = 0;
  for (int level = 2; level <= 7; ++level) {
    const json bag = StartLevel(level);
    ASSERT_TRUE(bag.is_object()) << level;
    const int byVideo = bag.at("openType").get<int>();
    // Even levels give video bags and odd ones plain bags: level 2 expects 1, level 3 expects 0.
    EXPECT_EQ(byVideo, level % 2 == 0 ? 1 : 0);
    EXPECT_EQ(StartLevel(level).at("earnID"), bag.at("earnID")) << "a restart hands back the same bag";
    // The wrong way is tried first, while the bag is still closed. The successful opening that
    // follows shows that a refusal does not use the bag up.
    EXPECT_EQ(Open(bag, 1 - byVideo).errcode(), 42001) << "a video bag is not opened without one";
    const ServerReply reply = Open(bag, byVideo);
    ASSERT_EQ(reply.errcode(), 0) << reply.body;
    const int money = reply.data().at("money").get<int>();
    EXPECT_GE(money, 3);
    EXPECT_LE(money, 24) << "bags are small";
    // The running sum is what the server's totals must equal after every bag, not just at the end.
    opened += money;
    EXPECT_EQ(reply.data().at("total"), opened);
    EXPECT_EQ(reply.data().at("historyTotal"), opened);
    EXPECT_EQ(Open(bag, byVideo).errcode(), 300002) << "and only once";
  }
  // The client drops its waiting level bag on 300002, so only a level bag that is gone may say it.
  for (const auto& [earnType, code] :
       {std::pair{"level", 300002}, {"roleUp", 42001}, {"online", 42001}, {"callHero", 42001}}) {
    // This bag is made up on the spot and needs just the two fields that Open reads.
    EXPECT_EQ(Open({{"earnID", "never-given"}, {"earnType", earnType}}, 0).errcode(), code) << earnType;
  }
  EXPECT_EQ(Account().at("cash"), opened);
  EXPECT_EQ(Account().at("cashHistory"), opened);
}

TEST_F(CashRoutes, AServerStartedAgainOnItsDataNeverHandsOutTheIdOfAKeptBag) {
  // Holds the ids from before and after the restart together, so a repeat shows up as an insert
  // that adds nothing.
  std::set<std::string> ids;
  for (int level = 2; level <= 4; ++level) ids.insert(StartLevel(level).at("earnID").get<std::string>());
  // Its randomness starts over as before, so a new player draws what the first one drew.
  Restart();
  // From here StartLevel acts for the second player, who goes through the same levels 2 to 4.
  uid = Login("player-2");
  for (int level = 2; level <= 4; ++level) {
    const json bag = StartLevel(level);
    ASSERT_TRUE(bag.is_object()) << "level " << level;
    EXPECT_TRUE(ids.insert(bag.at("earnID").get<std::string>()).second) << "level " << level;
  }
}

TEST_F(CashRoutes, AWithdrawalNeedsWeChatAndTheBalanceAndMakesAnOrderThatPaysNothingReal) {
  int opened = 0;
  StartLevel(1);
  // Opens bags until the 30 for the smallest withdrawal is there. With bags of 3 to 24 that takes
  // between two and ten of them and ends between 30 and 53, well short of 500.
  for (int level = 2; opened < 30; ++level) {
    const json bag = StartLevel(level);
    opened += Open(bag, bag.at("openType").get<int>()).data().at("money").get<int>();
  }
  const json account = Account();
  EXPECT_FALSE(account.at("hasWxAuth").get<bool>());
  for (const json& grade : account.at("grades")) {
    // The text looked for is the Chinese word for a demonstration, which must stand in each
    // grade's description.
    EXPECT_NE(grade.at("desc").get<std::string>().find("演示"), std::string::npos) << grade.dump();
  }
  // The same grade is asked for again after binding and must then succeed, so this refusal may not
  // count as its one use.
  EXPECT_EQ(Withdraw("g30").errcode(), 41001) << "not before WeChat is bound";
  const ServerReply bound =
      Post("game/entry/wx-bind",
           {{"uniqueId1", "player-1"}, {"uniqueId2", "player-1"}, {"userInfo", R"({"userName":"甲"})"}});
  ASSERT_EQ(bound.errcode(), 0) << bound.body;
  EXPECT_EQ(Withdraw("g500").errcode(), 42001) << "more than the balance";
  EXPECT_EQ(Withdraw("g2000").errcode(), 41001) << "a closed grade";
  ASSERT_EQ(Withdraw("g30").errcode(), 0);
  EXPECT_EQ(Withdraw("g30").errcode(), 42001) << "the newcomers' grade is once";

  const json after = Account();
  // A withdrawal lowers the balance but not the history: with 41 opened, cash is 11 and
  // cashHistory stays 41.
  EXPECT_EQ(after.at("cash"), opened - 30);
  EXPECT_EQ(after.at("cashHistory"), opened);
  EXPECT_FALSE(after.at("grades").at(0).at("enable").get<bool>());
  const json orders = SafePost("game/earn/orders", Uid()).data().at("orders");
  // Five withdrawals were asked for and one was granted; the refused ones must leave no order
  // behind.
  ASSERT_EQ(orders.size(), 1U);
  EXPECT_EQ(orders.at(0).at("money"), 30);
  EXPECT_EQ(orders.at(0).at("state"), 1) << "processing: nothing is paid out";
  EXPECT_EQ(orders.at(0).at("createTime"), "2026-03-02 10:00");
}

// A server told to hand out no bags still keeps the accounts, and its starts and rises carry none.
class CashSwitch : public ServerTest, public testing::WithParamInterface<bool> {
 protected:
  // GetParam can be read this early because it is static and the framework sets the value before
  // it builds the fixture.
  CashSwitch() : ServerTest(/*cashBags=*/GetParam()) {}
};

TEST_P(CashSwitch, LevelStartsAndRankUpsCarryBagsOnlyWhenTheServerHandsThemOut) {
  const bool handsOut = GetParam();
  const int64_t uid = Login();
  // Puts the player at level 3, so that a single pass brings them to level 4, where the rank rise
  // is due.
  server.SeedPlayer("player-1", 3);
  ASSERT_EQ(SafePost("game/player/unlock_earn", {{"uid", uid}, {"lvl", 3}}).errcode(), 0);
  ASSERT_EQ(SafePost("game/player/pass_earn",
                     {{"uid", uid}, {"lvl", 3}, {"diamond", 0}, {"festivalCoin", 0}, {"combo", 0}})
                .errcode(),
            0);
  const ServerReply start = SafePost("game/player/unlock_earn", {{"uid", uid}, {"lvl", 4}});
  ASSERT_EQ(start.errcode(), 0) << start.body;
  EXPECT_EQ(start.data().at("cashBag").is_object(), handsOut) << start.body;
  const ServerReply rise = SafePost("game/player/role_up_safe", {{"uid", uid}});
  ASSERT_EQ(rise.errcode(), 0) << "level 4 makes the third hero rank due, which carries a bag";
  // Looks for `data` in the envelope first, since an answer without a bag may come without any
  // data.
  EXPECT_EQ(rise.envelope.contains("data") && rise.data().contains("cashBag"), handsOut) << rise.body;
  // No bag is opened in either run, so the balance is 0 both times; with bags off the account must
  // still answer.
  EXPECT_EQ(SafePost("game/earn/info", {{"uid", uid}}).data().at("cash"), 0);
}

// Runs the test twice, once with false and once with true.
INSTANTIATE_TEST_SUITE_P(OnAndOff, CashSwitch, testing::Bool());

}  // namespace
}  // namespace test
