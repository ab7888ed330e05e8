/*
 * Buys a pack and a monthly membership by taps, answering the payment through the companion, and
 * checks what the player gains. A cancelled purchase comes first, so the same pack then shows the
 * difference between a refusal and a success. Expected amounts are differences from a base read
 * after a pull of the server's values.
 */
#include "data/player_data.h"
#include "flows/pay_by_taps.h"
#include "framework/time/time_util.h"
#include "home/shop/shop_panel.h"
#include "home/vip/vip_purchase_panel.h"
#include "net/login/app_login_manager.h"
#include "support/game_test.h"

namespace game {
namespace {

// The real game on the phone stand-in and its own server, bought from by taps. The home screen opens these
// windows in play; here the test opens them.
class ShopFlow : public test::GameTest {
 protected:
  ShopFlow() {
    driver.Wait(3);
    ::test::PayInTheCompanion(driver);
  }

  static bool IsOpen(const std::string& window) { return root().FindDescendant(window) != nullptr; }
  void TapNode(const engine::Node& node) { ::test::TapNode(driver, node); }
  // The card of the shop that sells those goods.
  static engine::Node& Card(const std::string& group, int index) { return Find(group).child(index); }
  void PayAndAnswer(const std::string& answer) { ::test::PayAndAnswer(driver, answer); }
};

TEST_F(ShopFlow, APackAndAMembershipAreBoughtAndACancelledPurchaseGrantsNothing) {
  PlayerData& player = PlayerData::Instance();
  ASSERT_NE(player.uid, 0);
  AppLoginManager::TrySyncKeyInfo();
  driver.Wait(1);
  // Read after the pull, so a late correction from the server cannot pass for a purchase.
  const int energy = player.energy, tips = player.tipCnt;

  ShopPanel::Show();
  driver.Wait(1);
  TapNode(*Card("groupDouble", 0).FindDescendant("btnBuy"));
  PayAndAnswer("btnCancel");
  EXPECT_TRUE(driver.Sees("购买失败"));
  EXPECT_TRUE(IsOpen("ShopPanel")) << "a purchase that failed leaves the shop open";
  // Pulls again before comparing, so that a grant made on the server alone would show up too.
  AppLoginManager::TrySyncKeyInfo();
  driver.Wait(1);
  EXPECT_EQ(player.energy, energy);
  EXPECT_EQ(player.tipCnt, tips);

  driver.Wait(2);
  TapNode(*Card("groupDouble", 0).FindDescendant("btnBuy"));
  PayAndAnswer("btnConfirm");
  EXPECT_TRUE(driver.Sees("购买成功"));
  Snap("shop_bought");
  EXPECT_FALSE(IsOpen("ShopPanel")) << "a purchase closes the shop";
  EXPECT_EQ(player.energy, energy + 20);
  EXPECT_EQ(player.tipCnt, tips + 10);
  driver.Tap("确 定");
  driver.Wait(1);

  ASSERT_FALSE(player.IsVIP());
  VIPPurchasePanel::Show(VIPType::Life);
  driver.Wait(1);
  // The panel was opened for the life membership, so the month has to be chosen first; the checks
  // below tell the two apart.
  driver.Tap("rowMonth");
  EXPECT_TRUE(driver.Sees("购买月度会员特权"));
  driver.Tap("btnBuy");
  PayAndAnswer("btnConfirm");
  EXPECT_FALSE(IsOpen("VIPPurchasePanel"));
  EXPECT_TRUE(player.IsVIP());
  EXPECT_FALSE(player.isLifeVIP());
  // One day short of the 30 that the panel shows afterwards, so the time spent in the test does
  // not matter: 29 * 86400 is 2,505,600 seconds.
  EXPECT_GT(player.membership, TimeUtil::ServerTime() + 29 * 86400);
  EXPECT_TRUE(driver.Sees("检测到您未登录微信")) << "a membership is worth linking to WeChat";
  Snap("wechat_link_offer");
  driver.Tap("取 消");
  driver.Tap("确 定");
  driver.Wait(1);

  VIPPurchasePanel::Show(VIPType::Life);
  driver.Wait(1);
  EXPECT_TRUE(driver.Sees("您的特权剩余30天"));
  Snap("vip_after_month");
}

}  // namespace
}  // namespace game
