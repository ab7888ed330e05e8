/*
 * Drives the lottery window by taps while a scripted server decides the counts and the prizes. The
 * window opens only after the counts have arrived, and each draw then sends one start request
 * whose reply names a type, an amount and an id. The tests compare the player's wives and chips
 * before and after a draw with what the window shows. A reply must be in place before the tap that
 * asks for it.
 */
#include "cash_bag/lottery/lottery_layer.h"

#include "cash_bag/lottery/lottery_data.h"
#include "data/init_mark.h"
#include "data/progress/progress_test.h"
#include "engine/engine.h"
#include "engine/io/preferences.h"
#include "framework/time/time_util.h"
#include "rewards/collection/chips/chip_data.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {
namespace {

constexpr char kCount[] = "game/lottery/count";
constexpr char kStart[] = "game/lottery/start";

// The doubled braces come out as single ones in the JSON. Each reply leaves one free draw, which
// keeps the free button available for the next round.
std::string Prize(int type, int count, int id) {
  return fmt::format(R"({{"errcode":0,"data":{{"freeLeft":1,"costLeft":3,"lType":{},"count":{},"lID":{}}}}})",
                     type, count, id);
}

// The lottery's window against a scripted server.
class LotteryLayerTest : public test::ProgressTest {
 protected:
  LotteryLayerTest() {
    server.Answer(kCount, R"({"errcode":0,"data":{"freeLeft":1,"costLeft":3}})");
    // The pool was seen before, so that its preview stays shut.
    Engine::Instance().preferences().SetString(LotteryData::kPoolKey, "[]");
  }

  static bool Up() { return root().FindDescendant("LotteryLayer") != nullptr; }
  void Open() {
    Await(LotteryLayer::Show());
    driver.Wait(0.5);
  }
  static bool Shown(const char* name) { return Find(name).activeInHierarchy(); }
  // Adds up the copies and not the kinds, so a second copy of a chip already owned still raises
  // the total. A map that was not loaded yet counts as zero.
  static int Chips() {
    int chips = 0;
    for (const auto& [chip, count] : ChipData::Instance().HasGotChips.value_or(std::map<int, int>{}))
      chips += count;
    return chips;
  }
};

TEST_F(LotteryLayerTest, WithoutNetworkOrCountsNothingOpens) {
  SetOnline(false);
  Await(LotteryLayer::Show());
  EXPECT_FALSE(Up());
  EXPECT_TRUE(driver.Sees("无法连接，请检查网络"));
  SetOnline(true);
  // Now the device is online and only the request for the counts fails, which must keep the window
  // shut just as being offline does.
  server.Fail(kCount);
  Await(LotteryLayer::Show());
  EXPECT_FALSE(Up()) << "the counts come first";
  EXPECT_TRUE(server.Sent(kStart).empty());
}

// The server may name a wife or a chip that our tables lack: no name, no figure, nothing added, and the
// window goes on drawing.
TEST_F(LotteryLayerTest, APrizeOurTablesLackShowsNoNameNorFigureAndTheNextDrawGoesOn) {
  // The last two rounds need prizes that the tables do know; if chip 11 were missing, its round
  // would fail for a reason that has nothing to do with the window.
  ASSERT_TRUE(ChipData::IsKnownChip(11));
  Open();
  const struct {
    int type, id;
    bool named;
  } prizes[] = {{11, 9999, false}, {21, 99999, false}, {11, 45, true}, {21, 11, true}};
  for (const auto& prize : prizes) {
    SCOPED_TRACE(prize.id);
    // Taken anew in each round, because the prizes of earlier rounds stay with the player.
    const size_t wives = player().wives.size();
    const int chips = Chips();
    server.Answer(kStart, Prize(prize.type, 1, prize.id));
    driver.Tap("免费抽奖");
    ASSERT_TRUE(driver.WaitFor([this] { return driver.Sees("收 下"); }, 5)) << "the draw goes on";
    driver.Wait(0.8);
    if (prize.type == 11) {
      EXPECT_EQ(Shown("groupWifeName"), prize.named);
      EXPECT_EQ(Find("groupWifeContent").childCount() > 0, prize.named) << "her figure";
      EXPECT_EQ(player().wives.size(), wives + (prize.named ? 1 : 0));
    } else {
      EXPECT_EQ(Shown("labelWord"), prize.named);
      EXPECT_EQ(Chips(), chips + (prize.named ? 1 : 0));
    }
    if (prize.named && prize.type == 11) Snap("lottery_wife");
    driver.Tap("收 下");
    driver.Wait(1);
  }
  EXPECT_EQ(server.Sent(kStart).size(), 4u);
  // The last draw was a chip, which hides the wife's group but leaves her label's text as the draw
  // of wife 45 set it.
  EXPECT_EQ(Find("labelWifeName").Require<TextEx>().text(), "嫘祖");
}

TEST_F(LotteryLayerTest, AFailedDrawLeavesTheWindowReadyAndChangesNothing) {
  Open();
  server.Fail(kStart);
  const size_t wives = player().wives.size();
  driver.Tap("免费抽奖");
  EXPECT_TRUE(driver.WaitFor([this] { return driver.Sees("无法连接，请检查网络"); }, 15));
  EXPECT_TRUE(Shown("groupStart")) << "still ready";
  EXPECT_FALSE(Shown("groupAwardAll"));
  EXPECT_EQ(LotteryData::LastAdTime(), 0) << "a free draw starts no cooldown";
  server.Answer(kStart, Prize(11, 1, 45));
  driver.Wait(3);
  driver.Tap("免费抽奖");
  EXPECT_TRUE(driver.WaitFor([this] { return driver.Sees("收 下"); }, 5)) << "and draws again";
  // The baseline dates from before the failed draw, so a growth of exactly one covers both: the
  // failure added nobody and the later draw added one.
  EXPECT_EQ(player().wives.size(), wives + 1);
}

}  // namespace
}  // namespace game
