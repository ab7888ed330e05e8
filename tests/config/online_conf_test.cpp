/*
 * Checks the tuning that the server lays over the built-in defaults. Sync passes parsed JSON to
 * SyncOnline, which merges it into the one tuning object, and conf() reads that object back.
 * Records are merged member by member, lists are replaced and maps gain entries, while a reply
 * with a misfit changes nothing. Some answers also depend on the host's player level and counters
 * or on the clock, so tests set those before asking.
 */
#include "config_test.h"
#include "framework/events/game_global.h"
#include "framework/time/time_util.h"

namespace test {
namespace {

using game::OnlineConf;

class OnlineConfTest : public ConfigTest {
 protected:
  OnlineConf& conf() { return config.GetOnlineConf(); }
  // The parse itself throws on text that is not JSON, so tests of bad replies pass valid JSON of
  // the wrong shape.
  void Sync(std::string_view json) { config.SyncOnline(game::Json::parse(json)); }
};

TEST_F(OnlineConfTest, OfflineDefaults) {
  // One level below the 100000 at which combos begin; the last lines of the test raise it by one
  // to cross that limit.
  host->playerLevel = 99999;
  EXPECT_FALSE(conf().hasCombo());
  EXPECT_EQ(conf().diamondLevelStart, 100000);
  EXPECT_EQ(conf().onlinePack.startLevel, -1);
  EXPECT_EQ(conf().lottery.startLevel, -1);
  EXPECT_EQ(conf().GetRewardAdLimit(), 20);
  EXPECT_EQ(conf().GetFullAdvertisementStep(), 2);
  EXPECT_EQ(conf().topLvl, 11400);
  EXPECT_FALSE(conf().assets.has_value());
  EXPECT_FALSE(conf().isShopOpen());
  // topLvl is an exclusive end: with 11400, the last level that exists is 11399.
  EXPECT_TRUE(config.HasLevel(11399));
  EXPECT_FALSE(config.HasLevel(11400));
  host->playerLevel = 100000;
  EXPECT_TRUE(conf().hasCombo());
}

TEST_F(OnlineConfTest, EachArrivalIsLaidOverTheLast) {
  Sync(R"({"maxE": 10, "poemFight": {"duration": 30}, "lottery": {"wifes": [1, 2, 3]},
           "festival": {"lottery": {"a": {"count": 1}, "b": {"count": 2}}}, "somethingNew": 5})");
  // Overlaps the first arrival on purpose: a record, a list and a map are each sent twice with
  // different contents.
  Sync(R"({"topLvl": 500, "poemFight": {"pass": 4}, "lottery": {"wifes": [4]},
           "festival": {"lottery": {"b": {"chance": 9}, "c": {"lid": "c"}}}})");
  EXPECT_EQ(conf().maxE, 10) << "an absent key keeps its value";
  EXPECT_EQ(conf().topLvl, 500);
  EXPECT_FALSE(config.HasLevel(500));
  EXPECT_EQ(conf().poemFight.duration, 30) << "a record is filled in place";
  EXPECT_EQ(conf().poemFight.pass, 4);
  // Neither arrival sent startLevel, so 60 is the built-in default, still there after two merges.
  EXPECT_EQ(conf().poemFight.startLevel, 60);
  EXPECT_EQ(conf().lottery.wifes, std::vector<int>{4}) << "a list is replaced";
  const auto& prizes = conf().festival.lottery;
  ASSERT_EQ(prizes.size(), 3u) << "a map gains entries";
  EXPECT_EQ(prizes.at("a").count, 1);
  EXPECT_EQ(prizes.at("b").chance, 9);
  // The first arrival gave b a count of 2. The second sends only a chance, and the new entry
  // starts from defaults instead of merging with the old one.
  EXPECT_EQ(prizes.at("b").count, 0) << "an entry present is replaced whole";
  EXPECT_EQ(prizes.at("c").lid, "c");
}

TEST_F(OnlineConfTest, TheShopIsRetunedInPlace) {
  const auto shop = config.confIap.Value;
  // Counted beforehand so that the test can show that the packs, which the server does not
  // mention, survive a change to the memberships.
  const size_t packs = shop->itemPack.listGiftSingle.size();
  Sync(R"({"iap": {"membership": [{"goodsID": "vip_week", "discountPrice": 3.5}]}})");
  EXPECT_EQ(conf().iap, shop);
  ASSERT_EQ(shop->membership.size(), 1u);
  EXPECT_EQ(shop->membership[0].goodsID, "vip_week");
  // 3.5 has an exact binary form, so comparing floats for equality is sound here.
  EXPECT_EQ(shop->membership[0].discountPrice, 3.5f);
  EXPECT_EQ(shop->itemPack.listGiftSingle.size(), packs);
  // A null leaves the shop alone. The config table and the tuning share this object, so dropping
  // it would part the two.
  Sync(R"({"iap": null})");
  EXPECT_EQ(conf().iap, shop);
  EXPECT_EQ(shop->membership.size(), 1u);
}

TEST_F(OnlineConfTest, SwitchesAndSteps) {
  // The switches are texts and case counts: "True" leaves the item shop closed, while "true" opens
  // the membership.
  Sync(R"({"openItemIAP": "True", "openMemberIAP": "true", "fullAdvertisementStep": "x", "adLimit": "7"})");
  EXPECT_FALSE(conf().isShopOpen());
  EXPECT_TRUE(conf().isVIPOpen());
  // A step that is no number is logged, and the step in force, here the default 2, stays.
  EXPECT_EQ(conf().GetFullAdvertisementStep(), 2);
  EXPECT_TRUE(Logged("fullAdvertisementStep"));
  EXPECT_EQ(conf().GetRewardAdLimit(), 7);
  Sync(R"({"fullAdvertisementStep": "3", "fullAdStep": 9})");
  EXPECT_EQ(conf().GetFullAdvertisementStep(), 3);
  Sync(R"({"fullAdvertisementStep": "0"})");
  // 3 is the step from the sync before, so a refused value keeps the last good one and does not
  // return to the default.
  EXPECT_EQ(conf().GetFullAdvertisementStep(), 3) << "a step of 0 would divide by nothing";
  // Written straight into the field, past SyncOnline, so it is the getter that must cope with a
  // text that is no number. It answers with the default, 20.
  conf().adLimit = "lots";
  EXPECT_EQ(conf().GetRewardAdLimit(), 20);
}

TEST_F(OnlineConfTest, TheFeedAdFrameIsBuiltIn) {
  Sync(R"({"flowWindow": {"width": 1, "fontSize": 99}})");
  // The reply is accepted, yet the frame keeps its own 600 and 10 whatever the server sends for
  // it.
  EXPECT_EQ(conf().flowWindow.width, 600);
  EXPECT_EQ(conf().flowWindow.fontSize, 10);
}

TEST_F(OnlineConfTest, AReplyThatDoesNotFitChangesNothing) {
  // Two members fit and one does not. If they were applied one by one, topLvl or the duration
  // could change before the misfit was found.
  Sync(R"({"topLvl": 5, "poemFight": {"duration": 30}, "maxE": "many"})");
  EXPECT_EQ(conf().topLvl, 11400);
  EXPECT_EQ(conf().poemFight.duration, 0);
  EXPECT_TRUE(Logged("maxE: expected a number"));
  Sync(R"({"iap": {"membership": 3}})");
  // The misfit lies inside the shop, whose object is shared with the config table, so a failed
  // merge must not have emptied the list there.
  EXPECT_FALSE(config.confIap.Value->membership.empty());
  Sync(R"([1, 2])");
  // 1e30 is a valid JSON number but far too large for an int, so it is refused and not converted.
  Sync(R"({"topLvl": 1e30})");
  EXPECT_EQ(conf().topLvl, 11400);
}

TEST_F(OnlineConfTest, TheUpdateTarget) {
  Sync(R"({"assets": {"asset": "2.1.5", "root": "http://updates.example/", "sha256": "ab12"}})");
  ASSERT_TRUE(conf().assets.has_value());
  EXPECT_EQ(conf().assets->asset, "2.1.5");
  EXPECT_EQ(conf().assets->sha256, "ab12");
  // Merges into the target already present, so the root sent earlier stays.
  Sync(R"({"assets": {"asset": "2.1.6"}})");
  EXPECT_EQ(conf().assets->root, "http://updates.example/");
  // For this optional record a null does mean removal, unlike the null for the shop.
  Sync(R"({"assets": null})");
  EXPECT_FALSE(conf().assets.has_value());
}

TEST_F(OnlineConfTest, TheBoardCountsDownFromItsArrival) {
  // Fixes the server time first, as the remaining time is worked out against it: 600 on arrival
  // less 60 passed gives 540.
  game::TimeUtil::SetServerTime(1'800'000'000);
  Sync(R"({"board": {"bid": 3, "timeLeft": 600}})");
  clock.Advance(60);
  EXPECT_EQ(conf().board.timeLeft(), 540);
  EXPECT_EQ(conf().board.bid, 3);
  Sync(R"({"board": {"img": "a.png"}})");
  EXPECT_EQ(conf().board.timeLeft(), 540) << "only a new time restarts the count";
  // Restarts the count at the present time, and the result is not held at zero: 10 less 15 gives
  // -5.
  conf().board.setTimeLeft(10);
  clock.Advance(15);
  EXPECT_EQ(conf().board.timeLeft(), -5);
}

TEST_F(OnlineConfTest, SpringStates) {
  using game::SpringState;
  Sync(R"({"theSpring": {"startLevel": 50, "timeLeft": 100, "nianMax": 10, "fireworksMax": 20}})");
  struct Case {
    int level, nian, fire;
    SpringState state;
  };
  // The rows sit on either side of each limit: level 49 against 50, nian 9 against 10, fire 19
  // against 20. The last row shows that too low a level closes the event even with both counts
  // full.
  for (const Case& c : std::vector<Case>{{49, 0, 0, SpringState::Close},
                                         {50, 9, 0, SpringState::StateOne},
                                         {60, 10, 19, SpringState::StateTwo},
                                         {60, 10, 20, SpringState::End},
                                         {49, 10, 20, SpringState::Close}}) {
    host->playerLevel = c.level;
    host->nian = c.nian;
    host->fire = c.fire;
    EXPECT_EQ(conf().theSpring.state(), c.state) << c.level << " " << c.nian << " " << c.fire;
  }
  Sync(R"({"theSpring": {"timeLeft": 0}})");
  EXPECT_EQ(conf().theSpring.state(), SpringState::Close);
}

TEST_F(OnlineConfTest, FetchedFromTheServer) {
  int resyncs = 0;
  game::Events().OnResyncFromServer.Add(&root(), [&] { ++resyncs; });
  // Three ways to get nothing usable: no reply at all, a reply without eConf, and an eConf that
  // does not fit. maxE stays at its default of 8 each time.
  for (const char* reply : {"null", R"({"other": 1})", R"({"eConf": {"maxE": "x"}})"}) {
    // The word null is only a label that can be printed on failure; it is turned into a null reply
    // here.
    host->onlineReply = std::string_view(reply) == "null" ? nullptr : Reply(reply);
    Await(config.SyncOnline());
    EXPECT_EQ(conf().maxE, 8) << reply;
  }
  // Listeners are told of a resync only after tuning was really applied, so the three failures
  // must leave both counters at 0.
  EXPECT_EQ(resyncs, 0);
  EXPECT_EQ(host->dataChangeOpened, 0);
  host->onlineReply = Reply(R"({"eConf": {"maxE": 12}})");
  Await(config.SyncOnline());
  EXPECT_EQ(conf().maxE, 12);
  EXPECT_EQ(resyncs, 1);
  EXPECT_EQ(host->dataChangeOpened, 1);
  EXPECT_EQ(host->requests.back(), "OnlineSync uid=77 ver=2.1.0");
}

}  // namespace
}  // namespace test
