#include <set>

#include "config/config_mgr.h"
#include "data/item_const.h"
#include "data/player_data.h"
#include "engine/scene/scene.h"
#include "framework/events/game_global.h"
#include "modes/special/special_flow.h"
#include "net/login/app_login_manager.h"
#include "net/requests/progress.h"
#include "platform_bridge/ads/video_manager.h"
#include "playtest/solve.h"
#include "puzzle/board/cells/tile_actor.h"
#include "rewards/collection/chips/chip_data.h"
#include "rewards/finish/finish_layer.h"

namespace game::test {
namespace {

// A table level with 22 cells, so that its lanterns pay for two draws.
constexpr int kLevel = 52;
constexpr int kDrawCost = 10;

// The real game and its own server during the festival: lanterns earned on a level, spent on the draw and
// doubled after a level, all by taps.
class FestivalDrawFlow : public SpecialFlow {
 protected:
  FestivalDrawFlow() { StartGame(kLevel, RunningEvent::Festival); }

  static PlayerData& player() { return PlayerData::Instance(); }
  static bool Up(const std::string& window) {
    const Node* found = Scene::Instance().root().FindDescendant(window);
    return found && found->activeInHierarchy() && Input::Instance().enabled;
  }
  int ServerCoins() {
    Requets::FestivalInfo ask;
    ask.uid = player().uid;
    const auto sent = ask.Send();
    EXPECT_TRUE(driver.WaitFor([&] { return sent->done; }, 5));
    return sent->response->at("data").value("coin", -1);
  }
  void Sync() {
    AppLoginManager::TrySyncKeyInfo();
    driver.Wait(1);
  }

  struct Holdings {
    int energy, tips, diamonds;
    size_t wives;
    int chips;
  };
  static Holdings Hold() {
    int chips = 0;
    for (const auto& [chip, count] : ChipData::Instance().HasGotChips.value_or(std::map<int, int>{}))
      chips += count;
    return {player().energy, player().tipCnt, player().diamond, player().wives.size(), chips};
  }
  // Exactly the prize's row, once.
  static void ExpectPaidOnce(const Holdings& before, const ConfFestivalRewardItem& prize) {
    const Holdings after = Hold();
    const auto type = static_cast<ItemType>(prize.ltype);
    EXPECT_EQ(after.energy - before.energy, type == ItemType::Energy ? prize.count : 0) << prize.lid;
    EXPECT_EQ(after.tips - before.tips, type == ItemType::Tip ? prize.count : 0) << prize.lid;
    EXPECT_EQ(after.diamonds - before.diamonds, type == ItemType::Diamond ? prize.count : 0) << prize.lid;
    EXPECT_EQ(after.wives - before.wives, type == ItemType::Wife ? 1u : 0u) << prize.lid;
    EXPECT_EQ(after.chips - before.chips, type == ItemType::IdiomWordRandom ? prize.count : 0) << prize.lid;
  }

  // The level passed with that many lanterns, as its board would report them, and its level-complete screen.
  void FinishWithLanterns(int lanterns) {
    Requets::PassLevel pass;
    pass.uid = player().uid;
    pass.lvl = player().level;
    pass.festivalCoin = lanterns;
    const auto sent = pass.Send();
    ASSERT_TRUE(driver.WaitFor([&] { return sent->done; }, 5));
    const int level = player().level;
    player().level += 1;
    FinishLayer::Show(level, ConfigMgr::Instance().GetQuestionConfByLvl(level), true,
                      SpecialLevelMod::Festival, lanterns);
    ASSERT_TRUE(driver.WaitFor([] { return Up("ActDoubleRewardPanel"); }, 5)) << "the double is offered";
    driver.Wait(1);
  }
};

TEST_F(FestivalDrawFlow, LanternsOfALevelPayForDrawsOfPrizesNotYetWonEachPaidOnce) {
  ::test::StartFromHome(driver);
  WaitForBoard();
  driver.Tap("btnFestival");  // The level's own button.
  ASSERT_TRUE(driver.WaitFor([] { return Up("ActivityRandomPanel"); }, 5));
  EXPECT_TRUE(driver.Sees("去收集")) << "no lanterns yet";
  driver.Tap("btnClose");
  ASSERT_TRUE(driver.WaitFor([] { return !Up("ActivityRandomPanel") && ::test::BoardIsUp(); }, 5));
  playtest::Solve(driver);
  ASSERT_TRUE(driver.WaitFor([] { return Up("FinishLayer"); }, 20));
  driver.Wait(3);
  const int coins = player().festivalInfo.value().coin;
  ASSERT_GE(coins, 2 * kDrawCost);
  ASSERT_EQ(ServerCoins(), coins);
  driver.Tap("btnFestival");
  ASSERT_TRUE(driver.WaitFor([] { return Up("ActivityRandomPanel"); }, 5));
  EXPECT_TRUE(driver.Sees(std::to_string(coins)));
  EXPECT_TRUE(driver.Sees("答题可收集"));
  Snap("festival_draw");

  const auto& prizes = ConfigMgr::Instance().GetOnlineConf().festival.lottery;
  std::set<std::string> won;
  for (int draw = 1; draw <= 2; ++draw) {
    Sync();
    const Holdings before = Hold();
    driver.Tap("goBtn");
    ASSERT_TRUE(driver.WaitFor([] { return Up("ItemReceiveLayer"); }, 15)) << "the prize is shown";
    if (draw == 1) Snap("festival_draw_prize");
    const std::vector<std::string>& gains = player().festivalInfo->gainList;
    ASSERT_EQ(gains.size(), static_cast<size_t>(draw));
    EXPECT_TRUE(won.insert(gains.back()).second) << "a prize not yet won";
    EXPECT_EQ(player().festivalInfo->coin, coins - draw * kDrawCost);
    while (Up("ItemReceiveLayer")) {
      driver.Tap("领 取");
      driver.Wait(1);
    }
    Sync();
    ExpectPaidOnce(before, prizes.at(gains.back()));
  }
  EXPECT_EQ(ServerCoins(), coins - 2 * kDrawCost);
  EXPECT_TRUE(driver.Sees("需要10个")) << "too few lanterns for a third";
  EXPECT_TRUE(driver.Sees("去收集"));
  EXPECT_TRUE(driver.Sees("已领取")) << "won prizes are marked";
  Snap("festival_draw_after");
  driver.Tap("goBtn");
  EXPECT_TRUE(driver.WaitFor([] { return !Up("ActivityRandomPanel"); }, 3)) << "off to earn more";
  EXPECT_EQ(ServerCoins(), coins - 2 * kDrawCost);
}

TEST_F(FestivalDrawFlow, TheDoubleAfterALevelPaysOnceAndNotPastTheDaysVideos) {
  ASSERT_TRUE(driver.WaitFor(::test::HomeIsUp, 30));
  ::test::CloseBoard(driver);
  int pacing = 0;
  Events().OnFinishOneLevel.Add(&Scene::Instance().root(), [&pacing] { ++pacing; });
  const int start = ServerCoins();

  FinishWithLanterns(30);
  EXPECT_TRUE(driver.Sees("2倍奖励"));
  EXPECT_TRUE(driver.Sees("30"));
  Snap("festival_double");
  driver.Tap("2倍奖励");
  ASSERT_TRUE(driver.WaitFor([] { return !Up("ActDoubleRewardPanel") && Up("FinishLayer"); }, 15));
  driver.Wait(2);
  EXPECT_EQ(pacing, 1) << "the panel lets the next ad follow, once";
  EXPECT_EQ(ServerCoins(), start + 60) << "the level's lanterns and as many again";
  EXPECT_EQ(player().festivalInfo->coin, start + 60) << "the festival's state is read again";
  Snap("festival_double_after");
  Find("FinishLayer").Destroy();
  driver.Wait(0.5);

  while (VideoManager::HasRewardTimes()) VideoManager::RecordRewardAdPlayTimes();
  FinishWithLanterns(30);
  driver.Tap("2倍奖励");
  EXPECT_TRUE(driver.WaitFor([this] { return driver.Sees(VideoManager::kCapToast); }, 3));
  driver.Wait(1);
  EXPECT_TRUE(Up("ActDoubleRewardPanel")) << "the offer stays for the plain take";
  driver.Tap("直接领取");
  ASSERT_TRUE(driver.WaitFor([] { return !Up("ActDoubleRewardPanel"); }, 5));
  driver.Wait(1);
  EXPECT_EQ(pacing, 2);
  EXPECT_EQ(ServerCoins(), start + 90) << "no double past the day's videos";
}

}  // namespace
}  // namespace game::test
