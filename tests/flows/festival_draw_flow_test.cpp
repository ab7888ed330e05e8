/*
 * Drives a running game and its local server through the festival by taps, and compares the
 * lantern balance held on the device with the one the server reports. FestivalFlow starts the game
 * on a chosen level and asks the server for its balance; the two fixtures built on it cover
 * spending lanterns on the draw and multiplying them after a level. The draw tests take a snapshot
 * of holdings on either side of a draw, while the double test runs once for each DoubleCase row
 * and records the bonus requests that go out. Taps follow waits for a window or board, because
 * most checks depend on the screen before them having settled.
 */
#include <set>

#include "config/config_mgr.h"
#include "data/init_mark.h"
#include "data/item_const.h"
#include "data/player_data.h"
#include "engine/scene/scene.h"
#include "framework/events/game_global.h"
#include "modes/special/special_flow.h"
#include "net/http_client.h"
#include "net/login/app_login_manager.h"
#include "net/requests/progress.h"
#include "platform_bridge/ads/video_manager.h"
#include "playtest/solve.h"
#include "puzzle/board/cells/tile_actor.h"
#include "rewards/collection/chips/chip_data.h"
#include "sandbox/game_server.h"
#include "support/tracked_events.h"

namespace game::test {
namespace {

// A table level with 22 cells, so that its lanterns pay for two draws.
constexpr int kLevel = 52;
// A table level with 31 cells, enough lanterns for the double's offer; levels made on the device at the
// first grade have fewer than 20.
constexpr int kDoubleLevel = 82;
constexpr int kOfferFrom = 28;
// The panel text "需要10个" checked after two draws spells this number out, so the two have to change
// together.
constexpr int kDrawCost = 10;
constexpr char kBonus[] = "game/welfare/got-free-reward";

// The real game and its own server during the festival, started on a level.
class FestivalFlow : public SpecialFlow {
 protected:
  explicit FestivalFlow(int level) { StartGame(level, RunningEvent::Festival); }

  static PlayerData& player() { return PlayerData::Instance(); }
  // False while input is disabled, even if the window is on screen. A wait for `Up` therefore ends
  // when a tap can be taken, and a wait for `!Up` can end on either condition.
  static bool Up(const std::string& window) {
    const Node* found = Scene::Instance().root().FindDescendant(window);
    return found && found->activeInHierarchy() && Input::Instance().enabled;
  }
  // Asks the server directly instead of reading `festivalInfo`, so a balance changed only on the
  // device shows up as a difference. A reply without "coin" gives -1, which matches no real
  // balance.
  int ServerCoins() {
    Requets::FestivalInfo ask;
    ask.uid = player().uid;
    const auto sent = ask.Send();
    EXPECT_TRUE(driver.WaitFor([&] { return sent->done; }, 5));
    return sent->response->at("data").value("coin", -1);
  }
  // Lets one second pass without looking at the sync's own task; the member case below keeps the
  // task and waits for it to finish.
  void Sync() {
    AppLoginManager::TrySyncKeyInfo();
    driver.Wait(1);
  }
};

// Lanterns earned on a level and spent on the draw, all by taps.
class FestivalDrawFlow : public FestivalFlow {
 protected:
  FestivalDrawFlow() : FestivalFlow(kLevel) {}

  struct Holdings {
    int energy, tips, diamonds;
    size_t wives;
    int chips;
  };
  static Holdings Hold() {
    int chips = 0;
    // Counts of all chip kinds are summed, since a random chip prize does not say which kind will
    // grow. With no chips recorded yet the sum is 0.
    for (const auto& [chip, count] : ChipData::Instance().HasGotChips.value_or(std::map<int, int>{}))
      chips += count;
    return {player().energy, player().tipCnt, player().diamond, player().wives.size(), chips};
  }
  // Exactly the prize's row, once.
  static void ExpectPaidOnce(const Holdings& before, const ConfFestivalRewardItem& prize) {
    // The fields that do not belong to the prize must stay level too: a prize of 5 tips has to
    // give +5 tips and 0 on the other four.
    const Holdings after = Hold();
    const auto type = static_cast<ItemType>(prize.ltype);
    EXPECT_EQ(after.energy - before.energy, type == ItemType::Energy ? prize.count : 0) << prize.lid;
    EXPECT_EQ(after.tips - before.tips, type == ItemType::Tip ? prize.count : 0) << prize.lid;
    EXPECT_EQ(after.diamonds - before.diamonds, type == ItemType::Diamond ? prize.count : 0) << prize.lid;
    // Adds one entry whatever the row's count says. The sizes are unsigned, so a loss would wrap
    // to a huge number and fail as well.
    EXPECT_EQ(after.wives - before.wives, type == ItemType::Wife ? 1u : 0u) << prize.lid;
    EXPECT_EQ(after.chips - before.chips, type == ItemType::IdiomWordRandom ? prize.count : 0) << prize.lid;
  }
  void OpenDraw(const std::string& button) {
    driver.Tap(button);
    ASSERT_TRUE(driver.WaitFor([] { return Up("ActivityRandomPanel"); }, 5));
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
  // The test needs 20 to 29 lanterns. At 22 the balance goes 12, then 2, and the third draw is
  // refused; from 30 on, the checks for too few lanterns would fail.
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
    // Brings in whatever the server still owes before the snapshot, so that it is not mistaken for
    // the prize.
    Sync();
    const Holdings before = Hold();
    driver.Tap("goBtn");
    ASSERT_TRUE(driver.WaitFor([] { return Up("ItemReceiveLayer"); }, 15)) << "the prize is shown";
    if (draw == 1) Snap("festival_draw_prize");
    // Refers to the live record, so `gains.back()` after the second sync reads the list as it
    // stands then.
    const std::vector<std::string>& gains = player().festivalInfo->gainList;
    ASSERT_EQ(gains.size(), static_cast<size_t>(draw));
    EXPECT_TRUE(won.insert(gains.back()).second) << "a prize not yet won";
    EXPECT_EQ(player().festivalInfo->coin, coins - draw * kDrawCost);
    // Taps again for as long as a prize window is up, because the panel's own texts and button are
    // needed next.
    while (Up("ItemReceiveLayer")) {
      driver.Tap("领 取");
      driver.Wait(1);
    }
    // Taken before the comparison, so that a prize granted on the device and once more through the
    // sync would show as paid twice.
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
  // An unchanged balance shows that this tap was not charged as a draw.
  EXPECT_EQ(ServerCoins(), coins - 2 * kDrawCost);
}

// Short of lanterns the button sends the player to earn them: from home into a level, inside one back to it.
TEST_F(FestivalDrawFlow, TheDrawButtonLeadsToALevelOnceAndHidesWhenAllIsWon) {
  int starts = 0;
  // Listening starts before the first tap, so a count that is still 1 at the later check rules out
  // a second level start.
  Events().StartLevel.Add(&Scene::Instance().root(), [&starts] { ++starts; });
  ASSERT_TRUE(driver.WaitFor(::test::HomeIsUp, 30));
  ::test::CloseBoard(driver);
  OpenDraw("festivalBtn");
  ASSERT_TRUE(driver.Sees("去收集"));
  driver.Tap("goBtn");
  ASSERT_TRUE(driver.WaitFor([] { return !Up("ActivityRandomPanel") && ::test::BoardIsUp(); }, 30))
      << "from home a level starts";
  EXPECT_EQ(starts, 1);
  WaitForBoard();

  TileActorGroup& first = *board().groupManager.GetCurrentGroup();
  // Only one idiom is solved, to keep the balance under the price of a draw and the button in its
  // collecting state.
  SolveIdiom(first);
  driver.Wait(2);
  ASSERT_LT(player().festivalInfo->coin, kDrawCost);
  OpenDraw("btnFestival");
  ASSERT_TRUE(driver.Sees("去收集"));
  driver.Tap("goBtn");
  ASSERT_TRUE(driver.WaitFor([] { return !Up("ActivityRandomPanel"); }, 5));
  driver.Wait(1);
  EXPECT_EQ(starts, 1) << "inside a level it only closes";
  EXPECT_TRUE(::test::BoardIsUp());
  for (const Ref<TileActor>& cell : first.GetTiles()) EXPECT_TRUE(cell->IsOk()) << "the level plays on";

  // The record as the server reports it once every prize is won.
  FestivalInfoData& info = *player().festivalInfo;
  info.gainList = info.lotteryList;
  // 30 lanterns would pay for three draws, so the button is hidden because the prizes are all won
  // and not because lanterns are short.
  info.coin = 3 * kDrawCost;
  OpenDraw("btnFestival");
  EXPECT_FALSE(Find("ActivityRandomPanel").FindDescendant("goBtn")->activeInHierarchy());
  EXPECT_FALSE(Find("ActivityRandomPanel").FindDescendant("iconObj")->activeInHierarchy());
  EXPECT_TRUE(driver.Sees("您已获得所有奖励"));
  Snap("festival_draw_all_won");
}

// The double's offer after a real festival level, as a player, as a member and past the day's videos.
struct DoubleCase {
  const char* name;
  bool member;
  bool videosUsedUp;
  // In lanterns of the level.
  int asked;
  // Includes the level's own lanterns, so it is one more than `asked`: a player asks for 1 and
  // ends with 2, a member 3 and 4, a capped player 0 and 1.
  int paid;
};

class FestivalDoubleFlow : public FestivalFlow, public ::testing::WithParamInterface<DoubleCase> {
 protected:
  FestivalDoubleFlow() : FestivalFlow(kDoubleLevel) {
    // Runs after the base constructor, which has started the game by then, and before the test
    // body sends any bonus request.
    HttpClient::Instance().OnResult.Add(&Scene::Instance().root(), [this](HttpContext& done) {
      if (done.path != kBonus) return;
      if (const auto* num = done.request.Find("num"))
        asked.push_back(static_cast<int>(std::get<int64_t>(*num)));
    });
  }

  // One entry for each bonus result that carries a "num", in order of arrival; a repeated request
  // would lengthen the list and fail the comparison.
  std::vector<int> asked;
};

TEST_P(FestivalDoubleFlow, TheOfferAfterALevelPaysOnce) {
  const DoubleCase& c = GetParam();
  ASSERT_TRUE(driver.WaitFor(::test::HomeIsUp, 30));
  ::test::CloseBoard(driver);
  if (c.member) {
    // The purchase is credited on the server alone, so the device has to pull it before `IsVIP`
    // can hold.
    ASSERT_TRUE(app->localServer()->CreditPurchase(InitMark::Instance().userId, "vip_life"));
    const Task<> pull = AppLoginManager::TrySyncKeyInfo();
    ASSERT_TRUE(driver.WaitFor([&pull] { return !pull.pending(); }, 10));
    ASSERT_TRUE(player().IsVIP());
  }
  // Records plays until the manager itself reports none left, so the test does not depend on the
  // size of the daily limit.
  if (c.videosUsedUp)
    while (VideoManager::HasRewardTimes()) VideoManager::RecordRewardAdPlayTimes();
  int pacing = 0;
  Events().OnFinishOneLevel.Add(&Scene::Instance().root(), [&pacing] { ++pacing; });
  // Later balances are measured from here, so lanterns already held do not matter.
  const int start = ServerCoins();

  // The table's own level rather than one made on the device, for its ten idioms.
  ConfigMgr::Instance().GetOnlineConf().autoLevelStart = kDoubleLevel;
  driver.Tap("开 始");
  WaitForBoard();
  ASSERT_EQ(performer()->mod, SpecialLevelMod::Festival);
  playtest::Solve(driver);
  ASSERT_TRUE(driver.WaitFor([] { return Up("ActDoubleRewardPanel"); }, 30)) << "the double is offered";
  driver.Wait(1);
  EXPECT_EQ(::test::TrackedEvents(dataFolder.path(), "show_festival_double_reward").size(), 1u);
  const int lanterns = performer()->curSpecialCount;
  ASSERT_GE(lanterns, kOfferFrom);
  // The plain lanterns are credited first, which is why the bonus request asks only for the extra
  // part.
  EXPECT_EQ(ServerCoins(), start + lanterns) << "the level's lanterns are in before the offer";
  EXPECT_TRUE(driver.Sees(std::to_string(lanterns)));
  const char* offer = c.member ? "4倍奖励" : "2倍奖励";
  EXPECT_TRUE(driver.Sees(offer));
  Snap(std::string("festival_double_") + c.name);
  driver.Tap(offer);
  if (c.videosUsedUp) {
    EXPECT_TRUE(driver.WaitFor([this] { return driver.Sees(VideoManager::kCapToast); }, 3));
    driver.Wait(1);
    EXPECT_TRUE(Up("ActDoubleRewardPanel")) << "the offer stays for the plain take";
    // With no videos left the panel has to be closed by the plain take, which must send no bonus
    // request.
    driver.Tap("直接领取");
  }
  ASSERT_TRUE(driver.WaitFor([] { return !Up("ActDoubleRewardPanel") && Up("FinishLayer"); }, 15));
  driver.Wait(2);
  EXPECT_EQ(pacing, 1) << "the panel lets the next ad follow, once";
  // For a member with 31 lanterns this is a single request for 93, and the balance ends at `start`
  // + 124.
  EXPECT_EQ(asked, c.asked ? std::vector<int>{c.asked * lanterns} : std::vector<int>{});
  EXPECT_EQ(ServerCoins(), start + c.paid * lanterns);
  EXPECT_EQ(player().festivalInfo->coin, start + c.paid * lanterns) << "the festival's state is read again";
}

INSTANTIATE_TEST_SUITE_P(Players, FestivalDoubleFlow,
                         ::testing::Values(DoubleCase{"player", false, false, 1, 2},
                                           DoubleCase{"member", true, false, 3, 4},
                                           DoubleCase{"capped", false, true, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::test
