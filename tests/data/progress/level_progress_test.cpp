/*
 * Checks a level from its start to its pass, and what the server is sent for each. UnlockLvl
 * spends a point of energy and sends the start; the reply brings a token, stored as text under
 * levelRedInfo, which PassRound sends back with the pass. Both return before the server answers,
 * so a test calls Settle before it reads the stored token or the effect of a reply. The events and
 * the tracking write to one list, so that their order can be checked across them.
 */
#include "data/progress/progress_test.h"
#include "data/sync_local.h"
#include "framework/events/game_global.h"
#include "framework/prefs/prefs_manager.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kUnlock[] = "game/player/unlock_earn";
constexpr char kPass[] = "game/player/pass_earn";

class LevelProgressTest : public test::ProgressTest {
 protected:
  LevelProgressTest() {
    player().uid = 42;
    player().level = 12;
    player().energy = 5;
    GameEvents& events = Events();
    events.OnUnlockOneLevel.Add(&owner, [this] { seen.emplace_back("unlocked"); });
    events.BeforeLevelChange.Add(&owner,
                                 [this](int level) { seen.push_back(fmt::format("before {}", level)); });
    events.OnLevelChanged.Add(&owner, [this](int level) { seen.push_back(fmt::format("level {}", level)); });
    events.OnGoldChanged.Add(&owner, [this] { seen.emplace_back("gold"); });
    links().track = [this](const std::string& event, const Json& properties) {
      seen.push_back(event + " " + properties.dump());
    };
  }

  // The raw text, with a default unlike any stored record, so that a record never written can be
  // told from an empty one.
  static std::string Stored() { return PrefsManager::GetString("levelRedInfo", "absent"); }

  std::vector<std::string> seen;
  engine::Object owner;
};

TEST_F(LevelProgressTest, AStartIsPaidOnceAndItsTokenGoesBackWithThePass) {
  server.Answer(kUnlock, R"({"errcode":0,"data":{"lvl":12,"secret":"tok-12","cashBag":null}})");
  ASSERT_TRUE(player().UnlockLvl());
  EXPECT_EQ(player().energy, 4);
  EXPECT_TRUE(player().isUnlocked());
  EXPECT_THAT(seen, ElementsAre("unlocked", R"(unlock_lvl {"lvl":12,"mod":0})"));
  Settle();
  EXPECT_EQ(Stored(), R"({"lvl":12,"secret":"tok-12","cashBag":null})");
  ASSERT_EQ(server.Sent(kUnlock).size(), 1u);
  EXPECT_EQ(server.Sent(kUnlock)[0], nlohmann::json::parse(R"({"uid":42,"lvl":12,"ver":"2.1.0"})"));

  // A level already started costs nothing more and sends nothing: the total at the end is one
  // start and one pass.
  EXPECT_TRUE(player().UnlockLvl()) << "started already, as after a restart";
  EXPECT_EQ(player().energy, 4);

  seen.clear();
  player().curLevelMaxCombo = 7;
  player().PassRound(12, 5);
  EXPECT_THAT(seen, ElementsAre("gold", "before 13", "level 13"));
  EXPECT_EQ(player().level, 13);
  EXPECT_EQ(player().diamond, 5);
  EXPECT_FALSE(player().isUnlocked());
  // A second pass of 12 with the player at 13 is ignored, and sends no request either.
  player().PassRound(12, 5);
  EXPECT_EQ(player().level, 13) << "passed already";
  Settle();
  EXPECT_EQ(server.Sent(kPass), std::vector{nlohmann::json::parse(
                                    R"({"uid":42,"lvl":12,"secret":"tok-12","combo":7,"diamond":5,
                                        "festivalCoin":0,"ver":"2.1.0"})")});
  EXPECT_EQ(server.requests().size(), 2u);
}

TEST_F(LevelProgressTest, TheLevelsCashBagTakesThePendingOnesPlaceAndIsDroppedOnceTaken) {
  std::vector<std::string> added;
  const RedBagInfo pending{.earnID = "old", .earnType = "level"};
  // A bag already pending under the type is what lets the reply's bag through to addBagInfo. The
  // last part of the test takes it away, and the same reply then adds nothing.
  links().getBagInfo = [&](const std::string& type) {
    return type == "level" ? std::optional(pending) : std::nullopt;
  };
  links().addBagInfo = [&](const RedBagInfo& bag) { added.push_back(bag.earnID + " " + bag.earnType); };
  server.Answer(kUnlock, R"({"errcode":0,"data":{"lvl":12,"secret":"t","cashBag":
                             {"earnID":"b-9","earnType":"level","openType":2,"custom":{"x":1}}}})");
  player().SendUnlockLevel(12);
  Settle();
  EXPECT_THAT(added, ElementsAre("b-9 level"));
  const auto bag = player().GetLevelRedBagInfo();
  ASSERT_TRUE(bag);
  EXPECT_EQ(bag->openType, 2);
  ASSERT_TRUE(bag->custom);
  EXPECT_EQ(*bag->custom, Json::parse(R"({"x":1})"));

  // Drops the bag alone, since the pass still needs the token from the same record.
  player().ClearLevelRedInfo();
  EXPECT_FALSE(player().GetLevelRedBagInfo());
  EXPECT_EQ(player().GetLevelSaveInfo()->secret, "t") << "the token stays";

  links().getBagInfo = [](const std::string&) { return std::nullopt; };
  player().SendUnlockLevel(13);
  Settle();
  EXPECT_THAT(added, ElementsAre("b-9 level")) << "no pending bag, nothing to replace";
}

TEST_F(LevelProgressTest, OnlyAStartThatSucceedsReplacesTheToken) {
  PrefsManager::SetString("levelRedInfo", R"({"lvl":11,"secret":"tok-11","cashBag":null})");
  server.Fail(kUnlock);
  const Task<bool> lost = player().SendUnlockLevel(12);
  // The sender pauses between attempts, when the client looks idle, so Settle alone could stop too
  // early. The task itself tells when the last attempt is over.
  ASSERT_TRUE(driver.WaitFor([&] { return !lost.pending(); }, 20));
  // These are sent once each, as the server did answer: 3, 1 and 1 make the 5 below. An error
  // code, or a level that is not a number, leaves the record of level 11 in place.
  for (const char* reply : {R"({"errcode":300001,"data":{"lvl":12,"secret":"x"}})",
                            R"({"errcode":0,"data":{"lvl":"twelve","secret":"x"}})"}) {
    server.Answer(kUnlock, reply);
    player().SendUnlockLevel(12);
    Settle();
  }
  EXPECT_EQ(player().GetLevelSaveInfo()->secret, "tok-11");
  EXPECT_EQ(server.Sent(kUnlock).size(), 5u) << "a start that met a broken network is sent twice more";

  // Empty data with code 0 still counts as a success and replaces the old token with an empty
  // record.
  server.Answer(kUnlock, R"({"errcode":0,"data":[]})");
  player().SendUnlockLevel(12);
  Settle();
  EXPECT_EQ(Stored(), R"({"lvl":0,"secret":null,"cashBag":null})");
}

// The server spends an energy only on a start that it takes.
TEST_F(LevelProgressTest, AStartThatTheServerTurnedDownCostsNoEnergyAndOneWithoutAReplyStands) {
  struct Case {
    const char* reply;  // null for a broken network
    int energy;
    size_t sent;
  };
  // A refusal gives the point back, so energy goes 5, 4, 5. An accepted start and one without any
  // reply both stay at 4, the latter after three attempts.
  const Case cases[] = {
      {R"({"errcode":49001,"errmsg":"服务器繁忙，请稍后再试"})", 5, 1},
      {R"({"errcode":0,"data":{"lvl":12,"secret":"s"}})", 4, 1},
      {nullptr, 4, 3},
  };
  for (const Case& c : cases) {
    const size_t before = server.Sent(kUnlock).size();
    if (c.reply) {
      server.Answer(kUnlock, c.reply);
    } else {
      server.Fail(kUnlock);
    }
    // Makes the level count as not started; otherwise UnlockLvl would return true without spending
    // anything.
    player().round = 0;
    player().energy = 5;
    ASSERT_TRUE(player().UnlockLvl());
    EXPECT_EQ(player().energy, 4) << "spent at once";
    // Between two attempts nothing is being sent.
    (void)driver.WaitFor([&] { return server.Sent(kUnlock).size() - before == c.sent; }, 20);
    Settle();
    EXPECT_EQ(player().energy, c.energy) << (c.reply ? c.reply : "no reply");
    EXPECT_TRUE(player().isUnlocked()) << "the level stays started";
    EXPECT_EQ(server.Sent(kUnlock).size() - before, c.sent) << (c.reply ? c.reply : "no reply");
  }
}

TEST_F(LevelProgressTest, OfflineNothingIsSentAndAPassCarriesOnlyItsOwnLevelsToken) {
  SetOnline(false);
  ASSERT_TRUE(player().UnlockLvl());
  player().PassRound(12, 0);
  Settle();
  EXPECT_THAT(server.requests(), IsEmpty());
  EXPECT_EQ(Stored(), "absent");

  // Back online with the token of level 12 still kept, level 13 was started before the network returned.
  PrefsManager::SetString("levelRedInfo", R"({"lvl":12,"secret":"tok-12","cashBag":null})");
  // Started offline, so the stored token is still that of level 12. It must not go out with the
  // pass of level 13, which carries an empty secret instead.
  player().UnlockLvl();
  SetOnline(true);
  player().PassRound(13, 0);
  Settle();
  ASSERT_EQ(server.Sent(kPass).size(), 1u);
  EXPECT_EQ(server.Sent(kPass)[0]["secret"], "");
  EXPECT_EQ(server.Sent(kPass)[0]["lvl"], 13);
}

TEST_F(LevelProgressTest, AFestivalLevelPaysCoinsAndAGoldLevelIngots) {
  AddLevelRecords(1, 40);
  player().festivalInfo = FestivalInfoData{.coin = 10};
  conf().festival.level = 5;
  conf().festival.timeLeft = 3600;
  EXPECT_EQ(player().GetCurSpecialLevelMod(), 5);
  // The mode decides where the reward goes. With 5 the 3 are added to the festival's coins, 10 to
  // 13, and no diamonds are paid; with 3, further down, the 5 become diamonds and the coins stay
  // at 13.
  player().PassRound(12, 3);
  EXPECT_EQ(player().festivalInfo->coin, 13);
  EXPECT_EQ(player().diamond, 0);

  conf().festival.timeLeft = 0;
  conf().diamondLevelStart = 1;
  EXPECT_EQ(player().GetCurSpecialLevelMod(), 3);
  player().PassRound(13, 5);
  EXPECT_EQ(player().festivalInfo->coin, 13);
  EXPECT_EQ(player().diamond, 5);
  Settle();
  const auto sent = server.Sent(kPass);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(std::pair(sent[0]["diamond"], sent[0]["festivalCoin"]),
            std::pair(nlohmann::json(0), nlohmann::json(3)));
  EXPECT_EQ(std::pair(sent[1]["diamond"], sent[1]["festivalCoin"]),
            std::pair(nlohmann::json(5), nlohmann::json(0)));
}

TEST_F(LevelProgressTest, PassingBeyondTheLastLevelReportsTheRiseAndKeepsOnePast) {
  conf().topLvl = 15;
  player().level = 20;
  // The events tell of level 21, yet the level kept is topLvl plus one, here 16.
  player().PassRound(20, 0);
  EXPECT_THAT(seen, ElementsAre("gold", "before 21", "level 21"));
  EXPECT_EQ(player().level, 16);
}

TEST_F(LevelProgressTest, NoEnergyOrNoLevelLeftOpensANoticeAndChangesNothing) {
  player().energy = 0;
  EXPECT_FALSE(player().UnlockLvl());
  driver.Wait(1);
  EXPECT_TRUE(driver.Sees("体力不足"));
  EXPECT_EQ(player().round, 0);

  player().energy = 5;
  // Standing at the top level is enough for a refusal, and the energy of 5 stays as it was.
  conf().topLvl = 12;
  EXPECT_FALSE(player().UnlockLvl());
  driver.Wait(1);
  EXPECT_TRUE(driver.Sees("全部通关"));
  EXPECT_EQ(player().energy, 5);
  EXPECT_FALSE(player().isUnlocked());
  Settle();
  EXPECT_THAT(server.requests(), IsEmpty());
}

}  // namespace
}  // namespace game
