#include "data/init_mark.h"
#include "data/player_data.h"
#include "flows/start_up_fixture.h"
#include "net/http_client.h"
#include "net/login/app_login_manager.h"
#include "platform_bridge/ads/video_manager.h"
#include "rewards/popup/double_grant.h"
#include "rewards/popup/item_receive_layer.h"
#include "sandbox/game_server.h"

namespace game {
namespace {

constexpr char kKeyInfo[] = "game/player/keyInfo";

// The real game logged in on its own server, with the stand-in ad network's video card.
class RewardPopupFlow : public test::StartUpTest {
 protected:
  RewardPopupFlow() {
    Start();
    EXPECT_TRUE(driver.WaitFor([] { return player().uid != 0 && VideoManager::isInited(); }, 30));
    driver.Wait(2);
    HttpClient::Instance().OnResult.Add(&root(),
                                        [this](HttpContext& done) { answered.push_back(done.path); });
  }

  static PlayerData& player() { return PlayerData::Instance(); }

  // Five hints that a caller has granted and reported, shown with the double offer and doubled by a video
  // watched to its end; answers what the player has gained once the popup's pull has come back.
  int DoubleFiveHints(const std::string& snap) {
    const int before = player().tipCnt;
    // The push before the popup's pull is turned away, so that only the reports can have told the server.
    app->localServer()->Script(
        {.kind = sandbox::Outcome::Kind::Refusal, .route = "game/sync/user", .times = 1});
    GrantDoubleExtra(ItemType::Tip, 5);
    bool done = false;
    ItemReceiveLayer::Show(
        ItemReceiveData{.node = ItemNode::ParseOneItem(ItemType::Tip, 5), .showDouble = true}, {},
        [&done] { done = true; });
    driver.Wait(1);
    Snap(snap);
    const size_t pulls = std::ranges::count(answered, kKeyInfo);
    driver.Tap("btnDouble");
    EXPECT_TRUE(driver.WaitFor([&done] { return done; }, 30)) << "the popup never finished";
    EXPECT_EQ(std::ranges::count(answered, kKeyInfo), pulls + 1) << "it ends with one pull";
    return player().tipCnt - before;
  }

  std::vector<std::string> answered;
};

TEST_F(RewardPopupFlow, FiveHintsDoubledByAVideoBecomeTenOrTwentyForAMemberAndStaySoAfterThePull) {
  EXPECT_EQ(DoubleFiveHints("flow_double_player"), 10);

  ASSERT_TRUE(app->localServer()->CreditPurchase(InitMark::Instance().userId, "vip_life"));
  const Task<> pull = AppLoginManager::TrySyncKeyInfo();
  ASSERT_TRUE(driver.WaitFor([&pull] { return !pull.pending(); }, 10));
  ASSERT_TRUE(player().IsVIP());
  EXPECT_EQ(DoubleFiveHints("flow_double_member"), 20);

  // The server's own count, read afresh.
  const int hints = player().tipCnt;
  player().tipCnt = 0;
  const Task<> again = AppLoginManager::TrySyncKeyInfo();
  ASSERT_TRUE(driver.WaitFor([&again] { return !again.pending(); }, 10));
  EXPECT_EQ(player().tipCnt, hints);
}

}  // namespace
}  // namespace game
