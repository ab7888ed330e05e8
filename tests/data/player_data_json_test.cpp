/*
 * Covers PlayerData's JSON form both ways: which fields Serialize writes and in what order, and
 * how Deserialize lays a text over the player that is already there. Deserialize works field by
 * field on the shared player, so what a text doesn't mention stays, and a fault midway leaves the
 * earlier fields applied. The tests therefore set known values first and then look at both the
 * fields sent and those not sent. A text that isn't a complete JSON object is refused before a
 * field is touched.
 */
#include <nlohmann/json.hpp>

#include "data/data_test.h"
#include "data/sync_local.h"
#include "framework/json/json_extensions.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::Pair;

class PlayerDataJsonTest : public test::DataTest {
 protected:
  PlayerDataJsonTest() { player().Init(); }

  Json Saved() { return Json::parse(player().Serialize()); }
};

// The key list is compared as a sequence, so moving a field fails the test just as dropping one
// does. Absent optional values still get their key, with null.
TEST_F(PlayerDataJsonTest, TheSaveListsEverySavedFieldInOrderWithNullForWhatIsAbsent) {
  const std::vector<std::string> expected = {"uid",
                                             "name",
                                             "gender",
                                             "headImg",
                                             "loginAt",
                                             "createAt",
                                             "isAuth",
                                             "level",
                                             "round",
                                             "energy",
                                             "diamond",
                                             "lastUEnergyT",
                                             "tipCnt",
                                             "roleLvl",
                                             "houseLvl",
                                             "fortuneGodLevel",
                                             "wives",
                                             "nextWife",
                                             "marryCnt",
                                             "dayStartLvl",
                                             "flower",
                                             "questionId",
                                             "quesAnsCnt",
                                             "lastQuesT",
                                             "dress",
                                             "poemGameLeft",
                                             "onlinePackCount",
                                             "allowNotify",
                                             "hasGift",
                                             "usedServerTipCnt",
                                             "newDress",
                                             "membership",
                                             "isForeverMember",
                                             "nianProgress",
                                             "fireProgress",
                                             "lastHasResultBossLevel",
                                             "festivalInfo",
                                             "autoLevelGrade",
                                             "autoLevelState",
                                             "autoLevelCurStateCnt",
                                             "curAutoLevel",
                                             "curAutolevelConf"};
  const Json saved = Saved();
  std::vector<std::string> keys;
  for (const auto& [key, value] : saved.items()) keys.push_back(key);
  EXPECT_EQ(keys, expected);
  for (const char* absent : {"name", "headImg", "questionId", "dress", "festivalInfo", "curAutolevelConf"}) {
    EXPECT_TRUE(saved.at(absent).is_null()) << absent;
  }
  EXPECT_EQ(saved.at("energy"), 10);
  // The save is written without spacing. This holds as a check because the new player has no text
  // value that could bring a space of its own.
  EXPECT_EQ(player().Serialize().find_first_of(" \n"), std::string::npos);
}

// The texts are compared as dumped, which fixes the member order too. Members left unset show
// their empty forms: [] for a list, null for a text, 0 for a number.
TEST_F(PlayerDataJsonTest, RecordsAreWrittenWithTheirMembersInOrder) {
  player().festivalInfo = FestivalInfoData{.coin = 3, .cost = 5, .gainList = {"a"}, .exts = {2}};
  player().dress = DressData{.makeup = {{"Adorn", 4}}, .purchase = {{"Adorn", {4, 5}}}};
  player().curAutolevelConf = AutoLevelConf{.sum = 1, .overlap = 9};
  const Json saved = Saved();
  EXPECT_EQ(saved.at("festivalInfo").dump(),
            R"({"coin":3,"cost":5,"lotteryList":[],"gainList":["a"],"endList":[],"exts":[2],"desc":null,)"
            R"("title":null})");
  EXPECT_EQ(saved.at("dress").dump(), R"({"makeup":{"Adorn":4},"purchase":{"Adorn":[4,5]}})");
  EXPECT_EQ(
      saved.at("curAutolevelConf").dump(),
      R"({"sum":1,"hard":0,"stay":0,"middle":0,"take":0,"easy":0,"type":0,"id":0,"diff":0,"overlap":9})");
}

// Comparing the two texts covers all saved fields at once, including those this test doesn't set.
TEST_F(PlayerDataJsonTest, ASaveReadBackGivesTheSameSave) {
  player().name = "小明";
  player().wives = {3, 1};
  player().newDress = {{"Adorn", {7}}};
  player().dress = DressData{.makeup = {{"Hat", 2}}};
  // This value is beyond 32 bits, so it comes back unchanged only if it is read and written at a
  // wider size.
  player().membership = 4'102'444'800;
  const std::string text = player().Serialize();
  player().Init();
  // The name and the wives are emptied by hand, so values left over in memory can't pass for ones
  // read back.
  player().name.reset();
  player().wives.clear();
  player().Deserialize(text);
  EXPECT_EQ(player().Serialize(), text);
}

// Maps are merged by key and lists are replaced. Type A joins B in newDress and Robe joins Hat in
// makeup, but the list under the existing key Hat goes from [1,2] to [9]. Inside a record already
// present the members not sent stay, so coin is still 8 while gainList holds only "z".
TEST_F(PlayerDataJsonTest, ListsAreReplacedAndMapsGainTheTypesSent) {
  player().wives = {5};
  player().newDress = {{"B", {1}}};
  player().dress = DressData{.makeup = {{"Hat", 1}}, .purchase = {{"Hat", {1, 2}}}};
  player().festivalInfo = FestivalInfoData{.coin = 8, .gainList = {"x", "y"}};
  player().Deserialize(R"({"wives":[3,1],"newDress":{"A":[2]},"dress":{"makeup":{"Robe":3},)"
                       R"("purchase":{"Hat":[9]}},"festivalInfo":{"gainList":["z"]}})");
  EXPECT_THAT(player().wives, ElementsAre(3, 1));
  EXPECT_THAT(player().newDress, ElementsAre(Pair("A", ElementsAre(2)), Pair("B", ElementsAre(1))));
  EXPECT_THAT(player().dress->makeup, ElementsAre(Pair("Hat", 1), Pair("Robe", 3)));
  EXPECT_THAT(player().dress->purchase, ElementsAre(Pair("Hat", ElementsAre(9))));
  EXPECT_EQ(player().festivalInfo->coin, 8);
  EXPECT_THAT(player().festivalInfo->gainList, ElementsAre("z"));
}

// An explicit null differs from a missing member: it empties the value. A record sent where none
// existed is created, and the members it lacks get their defaults, here an empty purchase map.
TEST_F(PlayerDataJsonTest, NullEmptiesARecordAndARecordComesFromNothing) {
  player().festivalInfo = FestivalInfoData{.coin = 8};
  player().Deserialize(R"({"festivalInfo":null,"dress":{"makeup":{"Hat":1}},"name":null})");
  EXPECT_FALSE(player().festivalInfo);
  ASSERT_TRUE(player().dress);
  EXPECT_THAT(player().dress->makeup, ElementsAre(Pair("Hat", 1)));
  EXPECT_TRUE(player().dress->purchase.empty());
  EXPECT_FALSE(player().name);
}

// Nine counters accept digits in quotes; marryCnt stands for the numbers that don't, and its text
// throws. The range isn't checked at this level: an energy of "-3" is taken, whereas ParseUserData
// refuses a record with a negative one.
TEST_F(PlayerDataJsonTest, CountersMayComeAsTextAndOtherNumbersMayNot) {
  player().Deserialize(R"({"level":"12","round":"1","energy":"-3","diamond":"40","tipCnt":"5",)"
                       R"("roleLvl":"2","houseLvl":"3","fortuneGodLevel":"4","flower":"6"})");
  const PlayerData& p = player();
  EXPECT_EQ(std::vector({p.level, p.round, p.energy, p.diamond, p.tipCnt, p.roleLvl, p.houseLvl,
                         p.fortuneGodLevel, p.flower}),
            std::vector({12, 1, -3, 40, 5, 2, 3, 4, 6}));
  EXPECT_THROW(player().Deserialize(R"({"marryCnt":"7"})"), JsonError);
  EXPECT_EQ(player().marryCnt, 0);
}

// Each save puts a good uid before the fault and a good energy after it, so the three checks at
// the end show where the apply stopped. Numbers too large for the field are refused rather than
// cut down: 4294967296 is 2 to the power of 32 and would otherwise wrap to 0. A fraction isn't
// rounded, and a 1 isn't taken for true.
TEST_F(PlayerDataJsonTest, AWrongMemberStopsTheApplyThereAndKeepsWhatCameBefore) {
  const struct {
    const char* save;
    const char* fault;
  } cases[] = {
      {R"({"uid":7,"level":"twelve","energy":3})", "level"},
      {R"({"uid":7,"level":4294967296,"energy":3})", "level"},
      {R"({"uid":7,"level":"99999999999","energy":3})", "level"},
      {R"({"uid":7,"level":1.5,"energy":3})", "level"},
      {R"({"uid":7,"wives":[1,"x"],"energy":3})", "wives.1"},
      {R"({"uid":7,"isAuth":1,"energy":3})", "isAuth"},
  };
  for (const auto& [save, fault] : cases) {
    // The player is shared by all cases, so it is set up anew for each one.
    player().Init();
    try {
      player().Deserialize(save);
      // Without this a save that is wrongly accepted would skip the catch block, and with it the
      // check of the message.
      ADD_FAILURE() << save;
    } catch (const JsonError& error) {
      EXPECT_THAT(error.what(), testing::StartsWith(fault)) << save;
    }
    EXPECT_EQ(player().uid, 7) << save;
    EXPECT_EQ(player().level, 1) << save;
    EXPECT_EQ(player().energy, 10) << save;
  }
}

// Some of these fields are set beforehand and others left at their defaults, and the text offers
// different values for both kinds. None may come through: finishScore stays 5 and not 99,
// curLevelMaxCombo stays 0 and not 3. Even a null for an unsaved field does no harm to the read.
TEST_F(PlayerDataJsonTest, FieldsThatAreNotSavedAreNeitherReadNorWritten) {
  player().finishScore = 5;
  player().hasHandled = false;
  player().collectIdiom = std::set<std::string>{"一心一意"};
  player().Deserialize(R"({"finishScore":99,"collectIdiom":["画蛇添足"],"temp":null,"hasHandled":true,)"
                       R"("curLevelMaxCombo":3,"curUseTipCnt":4,"isDressInited":true,"nextUpdateLvl":9})");
  EXPECT_EQ(player().finishScore, 5);
  EXPECT_FALSE(player().hasHandled);
  EXPECT_THAT(*player().collectIdiom, ElementsAre("一心一意"));
  EXPECT_EQ(player().curLevelMaxCombo, 0);
  const Json saved = Saved();
  for (const char* unsaved : {"finishScore", "curLevelMaxCombo", "curUseTipCnt", "collectIdiom", "temp",
                              "hasHandled", "isDressInited", "nextUpdateLvl"}) {
    EXPECT_FALSE(saved.contains(unsaved)) << unsaved;
  }
}

// The text is parsed to its end before a field is applied: the unfinished one names uid 1, and uid
// is still 0 afterwards.
TEST_F(PlayerDataJsonTest, OnlyAJsonObjectIsASave) {
  for (const char* text : {"[]", "12", "\"text\"", "null", "{", "{\"uid\":1", "", "[[[["}) {
    EXPECT_THROW(player().Deserialize(text), JsonError) << text;
  }
  // Nesting this deep must end in the same exception as other bad text, not in an exhausted stack.
  EXPECT_THROW(player().Deserialize(std::string(100'000, '[')), JsonError);
  EXPECT_EQ(player().uid, 0);
}

// Filling the player from a text isn't a change by the player, so there is nothing new to sync.
TEST_F(PlayerDataJsonTest, ReadingMarksNothingAsChanged) {
  player().Deserialize(R"({"level":3,"wives":[2]})");
  EXPECT_FALSE(SyncLocal::DataChanged());
}

}  // namespace
}  // namespace game
