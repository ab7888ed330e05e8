#include "cash_bag/lottery/lottery_data.h"
#include "engine/scene/scene.h"
#include "home/home_fixture.h"
#include "net/login/app_login_manager.h"
#include "rewards/collection/chips/chip_data.h"
#include "sandbox/game_server.h"
#include "ui_toolkit/text/text_ex.h"

namespace game::test {
namespace {

// The real game and its own server: the day's lottery drawn by taps, free first and then after videos.
class LotteryFlow : public HomeTest {
 protected:
  static bool Up() {
    const Node* layer = Scene::Instance().root().FindDescendant("LotteryLayer");
    return layer && layer->activeInHierarchy() && Input::Instance().enabled;
  }

  struct Holdings {
    int energy, tips, diamonds;
    size_t wives;
    int chips;
  };
  static Holdings Hold() {
    const PlayerData& p = player();
    int chips = 0;
    for (const auto& [chip, count] : ChipData::Instance().HasGotChips.value_or(std::map<int, int>{}))
      chips += count;
    return {p.energy, p.tipCnt, p.diamond, p.wives.size(), chips};
  }
  // The server's counters, as the key-info sync brings them.
  void Sync() {
    AppLoginManager::TrySyncKeyInfo();
    driver.Wait(1);
  }

  // One draw by the main button: the prize pops in over the opened sedan and is taken. Answers the analytics
  // record of the prize.
  nlohmann::json Draw(const std::string& button, bool snap) {
    const size_t drawn = Tracked("surprise_result").size();
    driver.Tap(button);
    if (button != "免费抽奖") {
      EXPECT_TRUE(driver.WaitFor([&] { return driver.Sees("演示广告"); }, 5)) << "the video plays first";
      EXPECT_TRUE(driver.WaitFor([&] { return !driver.Sees("演示广告"); }, 10));
    }
    driver.Wait(0.8);
    if (snap) Snap("lottery_opening");
    EXPECT_TRUE(driver.WaitFor([&] { return driver.Sees("收 下") && Input::Instance().enabled; }, 5));
    driver.Wait(0.6);
    if (snap) Snap("lottery_prize");
    const std::vector<nlohmann::json> prizes = Tracked("surprise_result");
    EXPECT_EQ(prizes.size(), drawn + 1) << "one draw, one prize";
    driver.Tap("收 下");
    driver.Wait(1);
    return prizes.empty() ? nlohmann::json() : prizes.back();
  }

  // What the prize changed, after the server's counters are in: exactly the prize, once.
  void ExpectPaidOnce(const Holdings& before, const nlohmann::json& prize) {
    Sync();
    const Holdings after = Hold();
    const std::string kind = prize.at("kind");
    const int amount = std::stoi(Find("labelCount").Require<TextEx>().text().substr(1));
    EXPECT_EQ(after.energy - before.energy, kind == "energy" ? amount : 0) << kind;
    EXPECT_EQ(after.tips - before.tips, kind == "tip" ? amount : 0) << kind;
    EXPECT_EQ(after.diamonds - before.diamonds, kind == "diamond" ? amount : 0) << kind;
    EXPECT_EQ(after.wives - before.wives, kind == "wife" ? 1u : 0u) << kind;
    EXPECT_EQ(after.chips - before.chips, kind == "word" ? 1 : 0) << kind;
  }
};

TEST_F(LotteryFlow, EachDrawPaysOnceAndTheDayEndsAfterTheFreeAndTheVideoDraws) {
  driver.Tap("btnLottery");
  ASSERT_TRUE(driver.WaitFor(Up, 5));
  EXPECT_FALSE(Shows(home())) << "the lottery covers the home screen";
  EXPECT_TRUE(driver.Sees("奖池预览")) << "the pool is shown on the first visit";
  Snap("lottery_pool");
  driver.Tap("知道了");
  driver.Wait(1);
  EXPECT_TRUE(driver.Sees("(今日剩余 1 次免费机会)"));
  Snap("lottery_ready");

  Sync();  // Whatever the server paid before the lottery.
  Holdings before = Hold();
  ExpectPaidOnce(before, Draw("免费抽奖", true));
  EXPECT_TRUE(driver.Sees("(今日剩余 3 次抽奖机会)")) << "the free draw is spent first";
  EXPECT_TRUE(driver.Sees("看视频抽奖"));

  for (int left = 2; left >= 0; --left) {
    before = Hold();
    ExpectPaidOnce(before, Draw("看视频抽奖", false));
    if (left == 0) break;
    EXPECT_TRUE(driver.Sees("冷却中 00:29:5")) << "a video draw starts the cooldown";
    EXPECT_FALSE(driver.Sees("看视频抽奖"));
    if (left == 2) Snap("lottery_cooling");
    const size_t drawn = Tracked("surprise_result").size();
    driver.Tap("btnLottery");
    EXPECT_TRUE(driver.Sees("冷却中...请稍后再试~"));
    driver.Wait(1);
    EXPECT_EQ(Tracked("surprise_result").size(), drawn) << "no draw while cooling down";
    clock.Advance(30 * 60);
    driver.Wait(1.5);
    EXPECT_TRUE(driver.Sees("看视频抽奖")) << "ready again";
    EXPECT_TRUE(driver.Sees("(今日剩余 " + std::to_string(left) + " 次抽奖机会)"));
  }
  EXPECT_TRUE(driver.Sees("今日的喜轿已抬完")) << "the last draw of the day leaves only the closed sign";
  EXPECT_FALSE(driver.Sees("看视频抽奖"));
  Snap("lottery_closed");
  const std::vector<nlohmann::json> prizes = Tracked("surprise_result");
  ASSERT_EQ(prizes.size(), 4u);
  EXPECT_EQ(Tracked("surprise_free").size(), 4u) << "whether free or paid by a video, despite its name";
  for (size_t draw = 0; draw < prizes.size(); ++draw) EXPECT_EQ(prizes[draw]["isfree"], draw == 0) << draw;

  driver.Tap("btnHome");
  ASSERT_TRUE(driver.WaitFor([] { return Shows(home()) && Input::Instance().enabled; }, 5));
  EXPECT_FALSE(LotteryData::Instance().HasTimes());
  clock.Advance(31 * 60);
  driver.Tap("btnLottery");
  ASSERT_TRUE(driver.WaitFor(Up, 5));
  EXPECT_TRUE(driver.Sees("今日的喜轿已抬完")) << "the server keeps the day's limit";
  EXPECT_FALSE(driver.Sees("奖池预览")) << "an unchanged pool does not open by itself";
}

// The video was watched, so its cooldown runs even though the draw after it failed; the day's draws stay.
TEST_F(LotteryFlow, AVideoDrawWhoseRequestFailsStillStartsTheCooldown) {
  driver.Tap("btnLottery");
  ASSERT_TRUE(driver.WaitFor(Up, 5));
  driver.Tap("知道了");
  driver.Wait(1);
  Draw("免费抽奖", false);
  // Down for good: a draw that is asked again gets no further.
  app->localServer()->Script(
      {.kind = sandbox::Outcome::Kind::Outage, .route = "game/lottery/start", .times = 0});
  driver.Tap("看视频抽奖");
  ASSERT_TRUE(driver.WaitFor([this] { return driver.Sees("无法连接，请检查网络"); }, 20));
  driver.Wait(0.5);
  EXPECT_TRUE(driver.Sees("冷却中 00:29:5"));
  EXPECT_FALSE(driver.Sees("收 下"));
  app->localServer()->ClearScripts();
  driver.Tap("btnLottery");
  EXPECT_TRUE(driver.Sees("冷却中...请稍后再试~"));
  clock.Advance(30 * 60);
  driver.Wait(1.5);
  EXPECT_TRUE(driver.Sees("(今日剩余 3 次抽奖机会)")) << "the failed draw spent nothing";
}

// A draw that the server turns down says why, and the counts come from the server again. One whose reply
// broke off is asked again: the server answers with the prize that it paid, which the player takes, once.
TEST_F(LotteryFlow, ADrawTheServerTurnsDownSaysWhyAndOneWhoseReplyBrokeOffShowsItsPrize) {
  driver.Tap("btnLottery");
  ASSERT_TRUE(driver.WaitFor(Up, 5));
  driver.Tap("知道了");
  driver.Wait(1);
  app->localServer()->Script(
      {.kind = sandbox::Outcome::Kind::Refusal, .route = "game/lottery/start", .errmsg = "今日次数已经用完"});
  size_t asked = app->localServer()->Routes().size();
  const auto routesSince = [&] {
    const std::vector<std::string> routes = app->localServer()->Routes();
    return std::vector<std::string>(routes.begin() + static_cast<long>(asked), routes.end());
  };
  driver.Tap("免费抽奖");
  EXPECT_TRUE(driver.WaitFor([this] { return driver.Sees("今日次数已经用完"); }, 5));
  EXPECT_FALSE(driver.Sees("无法连接，请检查网络")) << "it was no network failure";
  driver.Wait(1);
  EXPECT_EQ(routesSince(), (std::vector<std::string>{"game/lottery/start", "game/lottery/count"}));
  EXPECT_TRUE(driver.Sees("(今日剩余 1 次免费机会)")) << "as the server counts: nothing was spent";
  EXPECT_FALSE(driver.Sees("收 下"));

  const Holdings before = Hold();
  app->localServer()->Script({.kind = sandbox::Outcome::Kind::EarlyClose, .route = "game/lottery/start"});
  asked = app->localServer()->Routes().size();
  const nlohmann::json prize = Draw("免费抽奖", false);
  EXPECT_FALSE(driver.Sees("无法连接，请检查网络"));
  EXPECT_EQ(routesSince().front(), "game/lottery/start");
  EXPECT_EQ(routesSince()[1], "game/lottery/start") << "the same draw, asked again";
  EXPECT_TRUE(driver.Sees("(今日剩余 3 次抽奖机会)")) << "one draw spent";
  ExpectPaidOnce(before, prize);
}

}  // namespace
}  // namespace game::test
