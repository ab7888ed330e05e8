#include "data/init_mark.h"
#include "data/player_data.h"
#include "flows/start_up_fixture.h"
#include "net/login/app_login_manager.h"
#include "platform_bridge/ads/ad_links.h"
#include "platform_bridge/ads/video_manager.h"
#include "rewards/popup/item_receive_layer.h"
#include "sandbox/game_server.h"

namespace game {
namespace {

// The real game logged in on its own server, with the stand-in ad network's video card.
class BoxFlow : public test::StartUpTest {
 protected:
  BoxFlow() {
    Start();
    EXPECT_TRUE(driver.WaitFor([] { return player().uid != 0 && VideoManager::isInited(); }, 30));
    driver.Wait(2);
  }

  static PlayerData& player() { return PlayerData::Instance(); }
  void Pull() {
    const Task<> pull = AppLoginManager::TrySyncKeyInfo();
    ASSERT_TRUE(driver.WaitFor([&pull] { return !pull.pending(); }, 10));
  }
};

TEST_F(BoxFlow, AMembersDoubledHintBoxGivesFourWhichTheServerKeepsFromAReportOfTwo) {
  ASSERT_TRUE(app->localServer()->CreditPurchase(InitMark::Instance().userId, "vip_life"));
  Pull();
  ASSERT_TRUE(player().IsVIP());
  const int before = player().tipCnt;
  // The push before the popup's pull is turned away, so that only the box's report can tell the server.
  app->localServer()->Script(
      {.kind = sandbox::Outcome::Kind::Refusal, .route = "game/sync/user", .times = 1});

  AdLinks::Instance().showBox(
      {.item = ItemType::Tip, .count = 1, .videoType = "DoubleTipReward", .viceTitleText = "提示x1"});
  driver.Wait(1);
  EXPECT_TRUE(driver.Sees("翻倍x4"));
  driver.Tap("btnDouble");
  ASSERT_TRUE(driver.WaitFor([] { return ItemReceiveLayer::instance() != nullptr; }, 30)) << "no popup";
  driver.Wait(1);
  EXPECT_TRUE(driver.Sees("x4"));
  driver.Tap("btnNormal");
  ASSERT_TRUE(driver.WaitFor([] { return ItemReceiveLayer::instance() == nullptr; }, 10));
  driver.Wait(2);  // the popup's pull
  EXPECT_EQ(player().tipCnt, before + 4);

  player().tipCnt = 0;
  Pull();
  EXPECT_EQ(player().tipCnt, before + 4) << "the server's own count, read afresh";
}

}  // namespace
}  // namespace game
