/*
 * Checks how the lottery's remaining draws are kept on the device and when they count. Text is
 * written straight into the preferences, or saved through the class, and then read back by
 * constructing a new `LotteryData`. The time of the last video draw has a key of its own and
 * drives the cooldown.
 */
#include "cash_bag/lottery/lottery_data.h"

#include "data/progress/progress_test.h"
#include "engine/engine.h"
#include "engine/io/preferences.h"
#include "framework/time/time_util.h"

namespace game {
namespace {

class LotteryDataTest : public test::ProgressTest {
 protected:
  static Preferences& prefs() { return Engine::Instance().preferences(); }
  static void Store(const std::string& text) { prefs().SetString(LotteryData::SaveKey, text); }
};

// Counts of an earlier day, or none, leave both kinds of draw open until the server says otherwise.
TEST_F(LotteryDataTest, CountsHoldOnlyForTheDayTheyWereStored) {
  // The rows are stamped relative to this time. Going back 86400 seconds lands on the previous
  // date at whatever hour the test runs, so the two zero counts in the last row no longer apply.
  const int64_t now = TimeUtil::ServerTime();
  const struct {
    std::string stored;
    bool free, ad;
  } cases[] = {
      {"", true, true},
      {"not json", true, true},
      {fmt::format(R"({{"leftFreeCount":0,"leftAdCount":0,"lastLotteryTime":{}}})", now), false, false},
      {fmt::format(R"({{"leftFreeCount":1,"leftAdCount":0,"lastLotteryTime":{}}})", now), true, false},
      {fmt::format(R"({{"leftFreeCount":0,"leftAdCount":2,"lastLotteryTime":{}}})", now), false, true},
      {fmt::format(R"({{"leftFreeCount":0,"leftAdCount":0,"lastLotteryTime":{}}})", now - 86400), true, true},
  };
  for (const auto& each : cases) {
    Store(each.stored);
    const LotteryData data;
    EXPECT_EQ(data.HasFreeTime(), each.free) << each.stored;
    EXPECT_EQ(data.HasAdTime(), each.ad) << each.stored;
    EXPECT_EQ(data.HasTimes(), each.free || each.ad) << each.stored;
  }
}

TEST_F(LotteryDataTest, SavedCountsAreReadBackAndTheCooldownRunsFromTheLastVideoDraw) {
  // Only the counts are passed in; saving adds the server's time itself, and that stamp later
  // decides whether the counts still hold.
  LotteryData().SaveData(1, 2);
  const LotteryData read;
  EXPECT_EQ(read.leftFreeCount, 1);
  EXPECT_EQ(read.leftAdCount, 2);
  EXPECT_EQ(read.lastLotteryTime, TimeUtil::ServerTime());

  conf().lottery.cd = 1800;
  EXPECT_LE(LotteryData::CooldownLeft(), 0) << "no video draw yet";
  LotteryData::SetLastAdTime(TimeUtil::ServerTime() - 100);
  EXPECT_EQ(LotteryData::CooldownLeft(), 1700);
  // A lenient parse would stop at the letters and return 12, so this shows that the whole text has
  // to be a number.
  prefs().SetString(LotteryData::kLastAdKey, "12abc");
  EXPECT_EQ(LotteryData::LastAdTime(), 0) << "unreadable counts as none";
}

}  // namespace
}  // namespace game
