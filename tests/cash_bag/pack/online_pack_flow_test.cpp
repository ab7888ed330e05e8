#include <nlohmann/json.hpp>

#include "config/config_mgr.h"
#include "data/red_dot_mgr.h"
#include "data/sync_local.h"
#include "engine/ui/label.h"
#include "framework/time/timer_manager.h"
#include "home/home_fixture.h"
#include "net/requests/login.h"
#include "rewards/popup/item_receive_layer.h"
#include "sandbox/game_server.h"
#include "sandbox/rules/online_time.h"

namespace game::test {
namespace {

constexpr char kStart[] = "game/onlinePack/start";

// The real game and its own server: the diamond pack behind the home screen's ingot button, by taps.
class OnlinePackFlow : public HomeTest {
 protected:
  static bool Up(const std::string& window) {
    return Scene::Instance().root().FindDescendant(window) != nullptr;
  }
  static Node& Part(const std::string& name) {
    return *Scene::Instance().root().FindDescendant("goldOnlinePanel")->FindDescendant(name);
  }

  void Open() {
    driver.Tap("onlinePackBtn");
    ASSERT_TRUE(driver.WaitFor([] { return Up("goldOnlinePanel") && Input::Instance().enabled; }, 3));
  }
  void Close() {
    driver.Wait(0.5);  // as a player would, past the buttons' guard against double taps
    driver.TapAt(Part("btnClose").worldPosition());
    ASSERT_TRUE(driver.WaitFor([] { return !Up("goldOnlinePanel"); }, 3));
  }
  // Watches the video and collects the diamonds in the reward popup.
  void TakePack() {
    driver.TapAt(Part("btnOk").worldPosition());
    ASSERT_TRUE(driver.WaitFor([this] { return driver.Sees("演示广告"); }, 5));
    ASSERT_TRUE(driver.WaitFor([] { return ItemReceiveLayer::instance() != nullptr; }, 30));
    driver.Wait(1);
    driver.Tap("btnNormal");
    ASSERT_TRUE(driver.WaitFor([] { return !Up("goldOnlinePanel"); }, 3)) << "the pack closes its window";
    ASSERT_TRUE(driver.WaitFor([] { return ItemReceiveLayer::instance() == nullptr; }, 5));
    driver.Wait(1);  // the key info that the popup pulls
  }
  // A level seeds the player again, on the server and in the save; without one the game goes on from its
  // save.
  void RestartGame(int level = 0) {
    app.reset();
    app.emplace(
        AppSetup{{.dataFolder = dataFolder.path()}, clock, storage, /*seed=*/1, /*headless=*/true, level});
    WaitForHome();
  }
  // Minimised for a while, as the cooldown runs out.
  void StayAway(std::chrono::seconds span) {
    engine().SetPaused(true);
    clock.SetNow(clock.Now() + span);
    engine().SetPaused(false);
    driver.Wait(2);
  }
  // What the server keeps of the player.
  Json ServerRecord() {
    Requets::KeyInfo ask;
    ask.uid = player().GetUidStr();
    const auto sent = ask.Send();
    EXPECT_TRUE(driver.WaitFor([&] { return sent->done; }, 5));
    return sent->response ? sent->response->value("data", Json::object()) : Json::object();
  }
};

TEST_F(OnlinePackFlow, EachVideoPaysOnePackWithACooldownBetweenAndTheDaysPacksRunOut) {
  const int diamonds = ServerRecord().value("diamond", -1);
  ASSERT_EQ(player().onlinePackCount, sandbox::kOnlinePacksADay) << "the count comes with the player data";
  Open();
  EXPECT_TRUE(Part("btnOk").activeInHierarchy());
  EXPECT_EQ(Part("labelCount").Get<Label>()->text(), std::to_string(sandbox::kOnlinePacksADay));
  Snap("online_pack");
  TakePack();
  EXPECT_EQ(player().diamond, diamonds + sandbox::kOnlinePackDiamonds);
  EXPECT_EQ(ServerRecord().value("diamond", -1), player().diamond) << "paid once, by the server";
  EXPECT_EQ(player().onlinePackCount, sandbox::kOnlinePacksADay - 1);

  Open();
  EXPECT_FALSE(Part("btnOk").activeInHierarchy()) << "cooling down";
  EXPECT_TRUE(Part("btnCd").activeInHierarchy());
  EXPECT_TRUE(driver.Sees("冷却中 09:5"));
  Snap("online_pack_cooling");
  driver.TapAt(Part("btnCd").worldPosition());
  EXPECT_TRUE(driver.Sees("冷却中...请稍后再试~"));
  Close();

  // The cooldown outlives a restart.
  RestartGame(60);
  Open();
  EXPECT_TRUE(Part("btnCd").activeInHierarchy()) << "still cooling after a restart";
  Close();

  const int afterRestart = ServerRecord().value("diamond", -1);
  for (int left = sandbox::kOnlinePacksADay - 1; left > 0; --left) {
    StayAway(std::chrono::seconds(sandbox::kOnlinePackCooldown + 1));
    Open();
    SCOPED_TRACE(left);
    ASSERT_TRUE(Part("btnOk").activeInHierarchy()) << left;
    TakePack();
  }
  EXPECT_EQ(player().onlinePackCount, 0);
  EXPECT_EQ(ServerRecord().value("diamond", -1),
            afterRestart + (sandbox::kOnlinePacksADay - 1) * sandbox::kOnlinePackDiamonds);
  EXPECT_EQ(player().diamond, ServerRecord().value("diamond", -1));
  EXPECT_EQ(ServerRecord().value("onlinePackCount", -1), 0);
  StayAway(std::chrono::seconds(sandbox::kOnlinePackCooldown + 1));
  Refresh();
  EXPECT_FALSE(Shows("onlinePackBtn")) << "none left today";
  EXPECT_FALSE(Shows("onlinePack2Btn"));
}

// The game is closed while the popup still shows the pack, before it has read the server's counters: the next
// start pushes the device's older count first, and the diamonds are there all the same, once.
TEST_F(OnlinePackFlow, APackPaidJustBeforeARestartIsStillThereAfterIt) {
  const int diamonds = player().diamond;
  // A level begun and left: the device pushes its energy, and with it the rest of its counters, at its next
  // start.
  driver.Tap("开 始");
  WaitForLevel();
  driver.Wait(3);  // the way home opens a moment after the level
  driver.Tap("btnHome");
  WaitForHome();
  Open();
  driver.TapAt(Part("btnOk").worldPosition());
  ASSERT_TRUE(driver.WaitFor([] { return ItemReceiveLayer::instance() != nullptr; }, 30));
  ASSERT_EQ(player().diamond, diamonds) << "the popup only shows what the server paid";
  ASSERT_TRUE(SyncLocal::DataChanged()) << "the next start pushes the device's counters";
  RestartGame();
  // The companion may confirm the player's real name meanwhile, which the server pays with ingots as well.
  const int held = player().diamond;
  EXPECT_GE(held, diamonds + sandbox::kOnlinePackDiamonds) << "the push of the older count kept the pack";
  EXPECT_EQ(ServerRecord().value("diamond", -1), held);
  RestartGame();
  EXPECT_EQ(player().diamond, held) << "read once, paid once";
  EXPECT_EQ(ServerRecord().value("diamond", -1), held);
}

// A reply lost on the way: the retry is turned away by the cooldown that the first one started. Given up, the
// game reads the server's count and shows the pack that the video did pay, exactly once.
TEST_F(OnlinePackFlow, ALostReplyThatWasPaidIsShownOnceTheRetryIsGivenUp) {
  const int diamonds = ServerRecord().value("diamond", -1);
  app->localServer()->Script({.kind = sandbox::Outcome::Kind::EarlyClose, .route = kStart});
  Open();
  driver.TapAt(Part("btnOk").worldPosition());
  ASSERT_TRUE(driver.WaitFor([this] { return driver.Sees("重 试"); }, 30));
  driver.Tap("重 试");
  ASSERT_TRUE(
      driver.WaitFor([this] { return driver.Sees("冷却中...请稍后再试~") && driver.Sees("放 弃"); }, 10));
  driver.Tap("放 弃");
  ASSERT_TRUE(driver.WaitFor([] { return ItemReceiveLayer::instance() != nullptr; }, 10))
      << "the diamonds the server paid are shown";
  driver.Wait(1);
  driver.Tap("btnNormal");
  ASSERT_TRUE(driver.WaitFor([] { return !Up("goldOnlinePanel"); }, 3)) << "the pack closes its window";
  ASSERT_TRUE(driver.WaitFor([] { return ItemReceiveLayer::instance() == nullptr; }, 5));
  driver.Wait(1);
  EXPECT_EQ(player().onlinePackCount, sandbox::kOnlinePacksADay - 1);
  const TimerManager::ClockPtr cooldown = TimerManager::Get("onlinePack");
  EXPECT_TRUE(cooldown && cooldown->IsRunning()) << "the cooldown the server started runs here too";
  const Json held = ServerRecord();
  EXPECT_EQ(held.value("diamond", -1), diamonds + sandbox::kOnlinePackDiamonds) << "paid once";
  EXPECT_EQ(held.value("onlinePackCount", -1), sandbox::kOnlinePacksADay - 1);
  EXPECT_EQ(player().diamond, held.value("diamond", -1));
}

// Refused outright and given up: the server counted nothing, and neither does the game.
TEST_F(OnlinePackFlow, ARefusalGivenUpCountsNothing) {
  app->localServer()->Script(
      {.kind = sandbox::Outcome::Kind::Refusal, .route = kStart, .errmsg = "稍后再试"});
  Open();
  driver.TapAt(Part("btnOk").worldPosition());
  ASSERT_TRUE(driver.WaitFor([this] { return driver.Sees("稍后再试") && driver.Sees("放 弃"); }, 30));
  driver.Tap("放 弃");
  driver.Wait(2);
  EXPECT_TRUE(Up("goldOnlinePanel")) << "the window stays";
  EXPECT_EQ(ItemReceiveLayer::instance(), nullptr);
  EXPECT_EQ(player().onlinePackCount, sandbox::kOnlinePacksADay);
  EXPECT_EQ(TimerManager::Get("onlinePack"), nullptr);
  EXPECT_EQ(ServerRecord().value("onlinePackCount", -1), sandbox::kOnlinePacksADay);
}

// A server tuned to no cooldown: the game reads it, starts no clock, and the next video pays at once.
TEST_F(OnlinePackFlow, WithoutACooldownTheNextPackIsThereAtOnce) {
  app->localServer()->SetOnlinePackCooldown(0);
  const Task<> sync = ConfigMgr::Instance().SyncOnline();
  ASSERT_TRUE(driver.WaitFor([&] { return sync.done(); }, 5));
  ASSERT_EQ(ConfigMgr::Instance().GetOnlineConf().onlinePack.cd, 0) << "the game reads the server's tuning";
  const int diamonds = ServerRecord().value("diamond", -1);
  for (int pack = 1; pack <= 2; ++pack) {
    SCOPED_TRACE(pack);
    Open();
    ASSERT_TRUE(Part("btnOk").activeInHierarchy());
    EXPECT_FALSE(Part("btnCd").activeInHierarchy());
    TakePack();
    const TimerManager::ClockPtr clock = TimerManager::Get("onlinePack");
    EXPECT_FALSE(clock && clock->IsRunning()) << "no cooldown runs";
    EXPECT_EQ(RedDotMgr::Instance().Get(RedDotType::OnlinePack), 1) << "the home button offers the next";
  }
  EXPECT_EQ(ServerRecord().value("diamond", -1), diamonds + 2 * sandbox::kOnlinePackDiamonds)
      << "the server paid both";
  EXPECT_EQ(player().diamond, diamonds + 2 * sandbox::kOnlinePackDiamonds);
  EXPECT_EQ(player().onlinePackCount, sandbox::kOnlinePacksADay - 2);
}

}  // namespace
}  // namespace game::test
