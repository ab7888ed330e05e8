/*
 * Checks how a player's ranks follow from level through a small table set up in the fixture. Each
 * test puts the player in a state, asks which rank-up is due, performs it and looks at the result.
 * Ranks change on the player at once, while reports travel through the fake server, so the tests
 * call Settle before reading requests and bag checks. A rank-up stays in place even if its report
 * is refused or can't be sent.
 */
#include "data/progress/progress_test.h"
#include "net/http_context.h"

namespace game {
namespace {

using State = PlayerData::NextLevelUpState;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kRole[] = "game/player/role_up_safe";
constexpr char kHouse[] = "game/player/house_up_safe";

// The arguments follow the columns used in the table below, not the field order of ConfLvl.
// Row(20, 2, 2, 2) reads as level 20, hero rank 2, house rank 2, two draws.
ConfLvl Row(int id, int hero, int house, int wives) {
  return ConfLvl{.Wife_number = wives, .house = house, .hero = hero, .id = id};
}

class RanksTest : public test::ProgressTest {
 protected:
  RanksTest() {
    *config().confLvl.Value = {
        {1, Row(1, 1, 1, 0)}, {10, Row(10, 2, 1, 1)}, {20, Row(20, 2, 2, 2)}, {30, Row(30, 3, 2, 2)}};
    *config().confFortuneGod.Value = {{1, ConfFortuneGod{.level = 1, .need = 0}},
                                      {2, ConfFortuneGod{.level = 2, .need = 500}}};
    player().uid = 42;
    player().fortuneGodLevel = 2;  // At the top, so that it offers nothing unless a test says so.
    // Records the path and payload of each cash bag check, so a test can tell which report led to
    // it and in what order.
    links().checkRedInfo = [this](const HttpContext& reply, const Json& payload) {
      bagChecks.push_back(reply.path + " " + payload.dump());
    };
  }

  std::vector<std::string> bagChecks;
};

TEST_F(RanksTest, EachDueRankUpIsOfferedInTurnAndReported) {
  // Level 5 lies between rows 1 and 10. Row 1 asks for nothing beyond the starting ranks, so
  // nothing is due, yet row 10 is already named as the next goal.
  player().level = 5;
  EXPECT_FALSE(player().CanPlayerUpgradeStatus());
  EXPECT_EQ(player().findNextLevelUpState(), State::NothingUpAble);
  ASSERT_TRUE(player().FindNextLevelUpConf());
  EXPECT_EQ(player().FindNextLevelUpConf()->id, 10);
  EXPECT_FALSE(Await(player().UpgradeRoleLvl()));

  player().level = 10;
  EXPECT_TRUE(player().CanPlayerUpgradeStatus());
  EXPECT_EQ(player().findNextLevelUpState(), State::RoleUpAble);
  EXPECT_TRUE(Await(player().UpgradeRoleLvl()));
  EXPECT_EQ(player().roleLvl, 2);
  EXPECT_FALSE(Await(player().UpgradeRoleLvl())) << "nothing more is due";
  EXPECT_EQ(player().findNextLevelUpState(), State::WifeUpAble);
  // Row 10 asks for hero 2, house 1 and one draw. With the draw counted the row is complete, and
  // the next goal moves on to row 20.
  player().marryCnt = 1;
  EXPECT_EQ(player().findNextLevelUpState(), State::NothingUpAble);
  EXPECT_EQ(player().FindNextLevelUpConf()->id, 20);

  // Level 25 has no row of its own, so row 20 applies: hero 2 is met, house 2 is missing, and two
  // draws are asked for where one is counted.
  player().level = 25;
  EXPECT_EQ(player().findNextLevelUpState(), State::HouseUpAble);
  EXPECT_TRUE(player().UpgradeHouseLvl());
  EXPECT_FALSE(player().UpgradeHouseLvl());
  EXPECT_EQ(player().houseLvl, 2);
  EXPECT_EQ(player().findNextLevelUpState(), State::WifeUpAble) << "the wife rank counts draws";
  // Two wives owned would satisfy row 20 if they were counted, but marryCnt is still 1, so the
  // wife rank remains due.
  player().wives = {1, 2};
  EXPECT_EQ(player().findNextLevelUpState(), State::WifeUpAble);

  // The refused attempts above must not have sent anything: one request for each rank that really
  // rose, and one bag check after each, with a null payload.
  Settle();
  EXPECT_EQ(server.Sent(kRole), std::vector{nlohmann::json::parse(R"({"uid":42,"ver":"2.1.0"})")});
  EXPECT_EQ(server.Sent(kHouse).size(), 1u);
  EXPECT_THAT(bagChecks, ElementsAre("game/player/role_up_safe null", "game/player/house_up_safe null"));
}

TEST_F(RanksTest, LevelsPastTheLastCountAsTheLast) {
  // Row 30 would ask for hero 3, but with the top level at 25 it is out of reach even for a player
  // of level 40. Row 20 is then the last goal, and no next row is found.
  conf().topLvl = 25;
  player().level = 40;
  player().roleLvl = 2;
  player().houseLvl = 2;
  player().marryCnt = 2;
  EXPECT_FALSE(player().CanPlayerUpgradeStatus()) << "row 20 is met; row 30 is past the last level";
  EXPECT_FALSE(Await(player().UpgradeRoleLvl()));
  EXPECT_FALSE(player().FindNextLevelUpConf());
}

TEST_F(RanksTest, ARefusedOrOfflineRankUpStaysAndQueuesNoBag) {
  player().level = 10;
  // The call still answers true, because the rank has risen locally by the time the error code
  // arrives. The refusal costs the bag check, not the rank.
  server.Answer(kRole, R"({"errcode":500100})");
  EXPECT_TRUE(Await(player().UpgradeRoleLvl()));
  SetOnline(false);
  player().level = 20;
  EXPECT_TRUE(player().UpgradeHouseLvl());
  Settle();
  EXPECT_EQ(std::pair(player().roleLvl, player().houseLvl), std::pair(2, 2));
  // The single request is the refused one for the hero; the house rank gained offline sends none.
  EXPECT_EQ(server.requests().size(), 1u);
  EXPECT_THAT(bagChecks, IsEmpty());
}

TEST_F(RanksTest, TheFortuneGodGoesFirstOnceEnoughCashIsCollected) {
  player().level = 10;
  player().fortuneGodLevel = 1;
  EXPECT_FALSE(player().CanFortuneGodUpgrade()) << "no cash account yet counts as 0";
  // Fortune rank 2 needs 500 collected, so 499 falls one short and 500 is just enough.
  links().cashHistory = [] { return std::optional(499); };
  EXPECT_FALSE(player().CanFortuneGodUpgrade());
  links().cashHistory = [] { return std::optional(500); };
  EXPECT_EQ(player().findNextLevelUpState(), State::FortuneGodUpAble) << "before the hero's rank-up";
  EXPECT_TRUE(player().UpgradeFortuneGodLevel());
  EXPECT_EQ(player().fortuneGodLevel, 2);
  EXPECT_FALSE(player().CanFortuneGodUpgrade()) << "as many ranks as the table has";
  EXPECT_FALSE(player().UpgradeFortuneGodLevel());
  EXPECT_EQ(player().findNextLevelUpState(), State::RoleUpAble);
  Settle();
  EXPECT_THAT(server.requests(), IsEmpty());

  // The opening level is inclusive: level 10 is below 11 and closed, level 11 is open.
  conf().fortuneGodOpenLevel = 11;
  EXPECT_FALSE(player().IsFortuneGodOpen());
  player().level = 11;
  EXPECT_TRUE(player().IsFortuneGodOpen());
}

}  // namespace
}  // namespace game
