/*
 * Runs the two one-time imports of legacy saves, native and web, into the player. The fixture
 * stands in for the platform through DataLinks: it supplies both save texts, counts how often they
 * are asked for, and catches the judge and chip states that the web import passes on. A test sets
 * the texts first and then imports, since they are read at the moment of asking. An import is
 * tried once per installation and only on iOS.
 */
#include "config/config_mgr.h"
#include "data/data_links.h"
#include "data/data_test.h"
#include "data/init_mark.h"
#include "data/sync_local.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::Pair;

class LegacyImportTest : public test::DataTestWithTables {
 protected:
  LegacyImportTest() {
    player().Init();
    InitMark::Instance().platform = "iOS";
    DataLinks& links = DataLinks::Instance();
    // The comma operator counts the request and then returns a copy of the text as it stands at
    // that moment.
    links.reqLocalData = [this] { return ++asked, nativeSave; };
    links.getLegacyWebSave = [this] { return ++asked, webSave; };
    links.importJudgeState = [this](const LegacyJudgeState& state) { judge = state; };
    links.importChipState = [this](const LegacyChipState& state) { chips = state; };
  }

  // The web save comes second, so where both hold a value the web one wins: level 30 and then 40
  // ends as 40.
  void ImportBoth() {
    SyncLocal::LoadLegacyNativeSave(player());
    SyncLocal::LoadLegacyWebSave(player());
  }

  int asked = 0;
  std::string nativeSave;
  std::string webSave;
  std::optional<LegacyJudgeState> judge;
  std::optional<LegacyChipState> chips;
};

TEST_F(LegacyImportTest, OffIosNothingIsAskedAndNothingMarked) {
  for (const char* platform : {"Android", "undefined"}) {
    InitMark::Instance().platform = platform;
    nativeSave = R"({"level":30})";
    webSave = R"({"userData":{"m_nLevel":40}})";
    ImportBoth();
    EXPECT_EQ(player().level, 1) << platform;
    EXPECT_FALSE(player().hasHandled);
  }
  EXPECT_EQ(asked, 0);
  // Nothing was marked as done.
  InitMark::Instance().platform = "iOS";
  // Both texts are still set from the loop, so the count of 2, one request for each save, proves
  // that the earlier calls hadn't used up the single try.
  ImportBoth();
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(player().level, 40);
}

TEST_F(LegacyImportTest, TheNativeSaveGivesTheRanksAndTheWivesTheTableKnows) {
  // The tables have to be loaded first, because the wives are checked against them.
  ASSERT_EQ(Await(ConfigMgr::Instance().Init()), "");
  player().wives = {1};
  nativeSave = R"({"level":30,"roleLvl":4,"wives":"3,200,7"})";
  SyncLocal::LoadLegacyNativeSave(player());
  EXPECT_EQ(player().level, 30);
  EXPECT_EQ(player().roleLvl, 4);
  EXPECT_EQ(player().houseLvl, 1);
  // The sent wives join the one already there, and 200 is dropped since the table doesn't know it.
  EXPECT_THAT(player().wives, ElementsAre(1, 3, 7));
  EXPECT_TRUE(player().hasHandled);
  EXPECT_FALSE(SyncLocal::DataChanged());
}

// The try is used up even by a broken text. The good saves offered after the relaunch are
// therefore left alone and the level stays 1.
TEST_F(LegacyImportTest, EachImportRunsOncePerInstallationEvenWhenItFails) {
  nativeSave = "{broken";
  webSave = R"({"userData":"undefined"})";
  ImportBoth();
  EXPECT_FALSE(player().hasHandled);
  nativeSave = R"({"level":30})";
  webSave = R"({"userData":{"m_nLevel":40}})";
  Relaunch();
  player().Init();
  ImportBoth();
  EXPECT_EQ(player().level, 1);
  EXPECT_FALSE(player().hasHandled);
}

// The parts may come as objects or as JSON text inside the JSON: userData and chipInfo are text
// here, judgeState is an object. The time difference is read from text as well.
TEST_F(LegacyImportTest, TheWebSaveGivesTheProgressTheClockTheJudgeAndTheChips) {
  webSave = R"({"userData":"{\"m_nLevel\":40,\"m_nRound\":1,\"m_nRoleLvl\":5,\"m_nHouseLvl\":6,)"
            R"(\"m_nEnergy\":7,\"m_nLastRecoverT\":1700000000,\"m_nNextWifeId\":9,\"m_nMarryCnt\":2,)"
            R"(\"m_nServerTipCnt\":11,\"usedServerTipCnt\":3,\"isAuth\":true,\"m_arrWives\":[4,8]}",)"
            R"("timeDiff":"-25","judgeState":{"chance":2,"error":[1,5]},)"
            R"("chipInfo":"{\"nextChip\":4,\"got\":[3,3,9],\"rewardIdiom\":[2]}"})";
  SyncLocal::LoadLegacyWebSave(player());
  const PlayerData& p = player();
  EXPECT_EQ(std::vector({p.level, p.round, p.roleLvl, p.houseLvl, p.energy, p.nextWife, p.marryCnt, p.tipCnt,
                         p.usedServerTipCnt}),
            std::vector({40, 1, 5, 6, 7, 9, 2, 11, 3}));
  EXPECT_EQ(p.lastUEnergyT, 1'700'000'000);
  EXPECT_TRUE(p.isAuth);
  EXPECT_THAT(p.wives, ElementsAre(4, 8));
  EXPECT_TRUE(p.hasHandled);
  // Unlike the native import, this one marks the data as changed.
  EXPECT_TRUE(SyncLocal::DataChanged());
  EXPECT_EQ(SyncLocal::TimeDiff(), -25);
  ASSERT_TRUE(judge);
  EXPECT_EQ(judge->chance, 2);
  // A member missing from the state stays unset, so the receiver can tell it from a zero.
  EXPECT_FALSE(judge->last);
  EXPECT_THAT(*judge->error, ElementsAre(1, 5));
  ASSERT_TRUE(chips);
  EXPECT_EQ(chips->nextChip, 4);
  EXPECT_FALSE(chips->remainingChip);
  // The list of chips turns into counts per chip: [3,3,9] becomes two of 3 and one of 9.
  EXPECT_THAT(*chips->got, ElementsAre(Pair(3, 2), Pair(9, 1)));
  EXPECT_THAT(*chips->rewardIdiom, ElementsAre(2));
}

// The parts are read separately. The text "two" as a chance keeps the judge state from being
// passed on at all, yet the level before it and the chips after it arrive.
TEST_F(LegacyImportTest, AFaultyPartOfTheWebSaveDoesNotStopTheRest) {
  webSave = R"({"userData":{"m_nLevel":40},"judgeState":{"chance":"two"},"chipInfo":{"nextChip":4}})";
  SyncLocal::LoadLegacyWebSave(player());
  EXPECT_EQ(player().level, 40);
  EXPECT_FALSE(judge);
  ASSERT_TRUE(chips);
  EXPECT_EQ(chips->nextChip, 4);
  EXPECT_TRUE(Logged("judge state"));
}

}  // namespace
}  // namespace game
