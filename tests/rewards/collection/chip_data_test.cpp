/*
 * Exercises the store of collected chips through receiving, loading server data, claiming and
 * restarting, and compares the counts in memory with the JSON in the preferences. A chip's index
 * is its story times ten plus its place from 1 to 4, so 21 is the first chip of story 2. Memory
 * maps an index to its number of copies, while the stored list repeats the index once per copy.
 * Receiving a chip writes this at once; loading the server's data does not.
 */
#include "rewards/collection/chips/chip_data.h"

#include <nlohmann/json.hpp>

#include "collection_test.h"
#include "data/const_val.h"
#include "data/init_mark.h"
#include "data/red_dot_mgr.h"
#include "engine/engine.h"
#include "framework/events/game_global.h"

namespace game {
namespace {

class ChipDataTest : public CollectionTest {
 protected:
  static ChipData& chips() { return ChipData::Instance(); }
  // The default tells a key that was not written from one that holds an empty value.
  static std::string Stored(const char* key) { return engine().preferences().GetString(key, "absent"); }
  static int Badge() { return RedDotMgr::Instance().Get(RedDotType::GetStoryChip); }
};

TEST_F(ChipDataTest, ReceivingCountsCopiesMarksThemNewAndStoresEachCopy) {
  int replaced = 0;
  engine::Object owner;
  Events().RegisterEvent(GameDefines::EventNames::CHIP_CNT_CHANGE, &owner,
                         [&](const std::any&) { ++replaced; });
  const int badge = Badge();
  EXPECT_FALSE(chips().ReceiveChip(0));
  EXPECT_EQ(Stored(ChipData::kChipInfoKey), "absent");

  EXPECT_TRUE(chips().ReceiveChip(21));
  EXPECT_TRUE(chips().ReceiveChip(21));
  EXPECT_TRUE(chips().ReceiveChip(13));
  EXPECT_EQ(chips().getChipCnt(2, 1), 2);
  // The chips came as 21, 21, 13 but are stored in index order.
  EXPECT_EQ(Stored(ChipData::kChipInfoKey),
            R"({"nextChip":0,"remainingChip":0,"rewardIdiom":[],"got":[13,21,21]})");
  // A second copy adds no second new mark, though the badge rises for each of the three.
  EXPECT_EQ(Stored(ChipData::kNewChipKey), "[13,21]");
  EXPECT_EQ(Badge(), badge + 3);
  // Receiving a chip does not raise this event.
  EXPECT_EQ(replaced, 0);
}

TEST_F(ChipDataTest, ChipsThatNoStoryHasAreRefused) {
  // Places 0 and 5 lie outside a story's four, 9991 would need a story 999, and -3 is negative.
  for (const int chip : {10, 15, 9991, -3}) {
    EXPECT_FALSE(chips().ReceiveChip(chip)) << chip;
    EXPECT_EQ(ChipData::getChipWordOfIdx(chip), "") << chip;
  }
  EXPECT_EQ(Stored(ChipData::kChipInfoKey), "absent");
  EXPECT_FALSE(ChipData::getChipWordOfIdx(11).empty());
}

TEST_F(ChipDataTest, TheServersCountsComeBackAsRepeatsAndSurviveARestart) {
  chips().LoadFromChallengeData(nlohmann::json::parse(
      R"({"nextChip":23,"remainingChip":0,"rewardIdiom":[3],"got":{"11":1,"21":2,"12":1,"13":1,"14":1}})"));
  // Five different chips, though chip 21 has two copies.
  EXPECT_EQ(chips().HasGotChips->size(), 5u);
  EXPECT_TRUE(chips().HasIdiomFinished(1));
  // Rewarded counts as complete whatever the counts say.
  EXPECT_TRUE(chips().HasIdiomFinished(3) && !chips().isIdiomEmpty(3));
  EXPECT_FALSE(chips().HasIdiomFinished(2));
  EXPECT_TRUE(chips().isIdiomEmpty(4));
  // Nothing is written until the next change.
  EXPECT_EQ(Stored(ChipData::kChipInfoKey), "absent");
  chips().saveChipInfo();
  EXPECT_EQ(Stored(ChipData::kChipInfoKey),
            R"({"nextChip":23,"remainingChip":0,"rewardIdiom":[3],"got":[11,12,13,14,21,21]})");

  Restart();
  // The repeated 21 in the stored list is counted back into two copies.
  EXPECT_EQ(chips().getChipCntByIdx(21), 2);
  EXPECT_EQ(chips().NextChip, 23);
  EXPECT_TRUE(chips().hasIdiomRewarded(3));
}

TEST_F(ChipDataTest, ASpoiltListOfNewMarksKeepsTheStoredChips) {
  chips().ReceiveChip(21);
  chips().ReceiveChip(22);
  // A list cut off in the middle does not parse, which must cost only the new marks.
  engine().preferences().SetString(ChipData::kNewChipKey, "[21,");
  engine().preferences().Save();
  Restart();
  EXPECT_EQ(chips().getChipCntByIdx(21), 1);
  // Receiving one more chip rewrites the whole list, so chips lost in loading would be missing
  // from it.
  chips().ReceiveChip(23);
  EXPECT_EQ(Stored(ChipData::kChipInfoKey),
            R"({"nextChip":0,"remainingChip":0,"rewardIdiom":[],"got":[21,22,23]})");
}

TEST_F(ChipDataTest, StoriesAndChipsOfTheServerThatNoStoryHasAreSkipped) {
  chips().LoadFromChallengeData(nlohmann::json::parse(
      R"({"nextChip":95,"rewardIdiom":[1,999],"got":{"11":1,"95":1,"9991":2,"12":0,"-4":1}})"));
  // Chip 95 has no fifth place, 9991 no story, 12 a count of zero and -4 a negative index, so only
  // 11 is left.
  EXPECT_EQ(*chips().HasGotChips, (std::map<int, int>{{11, 1}}));
  EXPECT_EQ(*chips().GotRewordIdioms, (std::set<int>{1}));
  EXPECT_EQ(chips().NextChip, 95) << "left for the claim to clear";
}

TEST_F(ChipDataTest, TheChallengeChipMovesFromAnnouncedToPendingToGrantedOffline) {
  InitMark::Instance().hasNetwork = false;
  // With nothing announced or pending there is nothing to claim.
  EXPECT_FALSE(Await(chips().receiveChipRwd()));
  chips().SetNextChip(31);
  // Asking for the reward chip is what moves it from NextChip to CurrentChip; asking again returns
  // the same pending chip.
  EXPECT_EQ(chips().getRewardChipIdx(), 31);
  EXPECT_EQ(chips().NextChip, 0);
  EXPECT_EQ(chips().getRewardChipWord(), ChipData::getChipWordOfIdx(31));
  EXPECT_EQ(chips().getRewardChipIdx(), 31);  // Left over from an interrupted claim.
  EXPECT_TRUE(Await(chips().receiveChipRwd()));
  EXPECT_EQ(chips().getChipCntByIdx(31), 1);
  EXPECT_EQ(chips().CurrentChip, 0);
}

TEST_F(ChipDataTest, AStoryRewardNeedsTheNetworkAndAllFourChips) {
  InitMark::Instance().hasNetwork = true;
  chips().ReceiveChip(11);
  // The chips are checked before the network: with one of four the claim fails without a message,
  // and only a whole story gets as far as the network notice.
  EXPECT_FALSE(Await(chips().getIdiomReward(1)));
  EXPECT_FALSE(driver.Sees("无法连接，请检查网络"));
  InitMark::Instance().hasNetwork = false;
  for (const int chip : {12, 13, 14}) chips().ReceiveChip(chip);
  EXPECT_FALSE(Await(chips().getIdiomReward(1)));
  EXPECT_TRUE(driver.Sees("无法连接，请检查网络"));
  EXPECT_FALSE(chips().hasIdiomRewarded(1));
}

}  // namespace
}  // namespace game
