#include "config/config_mgr.h"
#include "flows/pay_by_taps.h"
#include "framework/time/time_util.h"
#include "home/home_fixture.h"
#include "home/leaderboard/rank_panel.h"
#include "home/notice_board/notify_panel.h"

namespace game::test {
namespace {

// The real game and its own server, from the home screen's doors by taps: the shop, the energy bar's
// membership button and the leaderboards.
class HomeDoorsFlow : public HomeTest {
 protected:
  static bool Up(const std::string& window) {
    return Scene::Instance().root().FindDescendant(window) != nullptr;
  }
  bool Opens(const std::string& window) {
    return driver.WaitFor([&] { return Up(window) && Shows(window) && Input::Instance().enabled; }, 3);
  }
  void SyncKeyInfo() {
    AppLoginManager::TrySyncKeyInfo();
    driver.Wait(1);
  }
};

TEST_F(HomeDoorsFlow, APackFromTheShopAndAMembershipFromTheEnergyBarAreBoughtAndACancelGrantsNothing) {
  ::test::PayInTheCompanion(driver);
  SyncKeyInfo();
  const int energy = player().energy, tips = player().tipCnt;

  driver.Tap("商店");
  ASSERT_TRUE(Opens("ShopPanel"));
  Node& buy = *Find("groupDouble").child(0).FindDescendant("btnBuy");
  ::test::TapNode(driver, buy);
  ::test::PayAndAnswer(driver, "btnCancel");
  EXPECT_TRUE(driver.Sees("购买失败"));
  EXPECT_TRUE(Up("ShopPanel")) << "a purchase that failed leaves the shop open";
  SyncKeyInfo();
  EXPECT_EQ(player().energy, energy);
  EXPECT_EQ(player().tipCnt, tips);

  driver.Wait(2);
  ::test::TapNode(driver, *Find("groupDouble").child(0).FindDescendant("btnBuy"));
  ::test::PayAndAnswer(driver, "btnConfirm");
  EXPECT_TRUE(driver.Sees("购买成功"));
  EXPECT_FALSE(Up("ShopPanel")) << "a purchase closes the shop";
  EXPECT_EQ(player().energy, energy + 20);
  EXPECT_EQ(player().tipCnt, tips + 10);
  driver.Tap("确 定");
  driver.Wait(1);

  ASSERT_FALSE(player().IsVIP());
  driver.Tap("btnVIP");
  ASSERT_TRUE(Opens("VIPPurchasePanel"));
  driver.Tap("rowMonth");
  driver.Tap("btnBuy");
  ::test::PayAndAnswer(driver, "btnConfirm");
  EXPECT_FALSE(Up("VIPPurchasePanel"));
  EXPECT_TRUE(player().IsVIP());
  EXPECT_GT(player().membership, TimeUtil::ServerTime() + 29 * 86400);
  driver.Tap("取 消");  // no WeChat link now
  driver.Tap("确 定");
  driver.Wait(1);
  EXPECT_TRUE(Shows(home()));
}

// The leaderboards close by hiding, and stay on top of the home screen's windows: the day's board must see
// past them.
TEST_F(HomeDoorsFlow, TheLeaderboardsOpenSwitchAndCloseAndTheDaysBoardStillShowsAfter) {
  driver.Tap("排行");
  ASSERT_TRUE(Opens("RankPanel"));
  driver.Wait(2);
  EXPECT_GT(Find("content2").childCount(), 10) << "the week board";
  driver.Tap("tab1");
  driver.Wait(2);
  EXPECT_TRUE(Shows("scrollView1"));
  EXPECT_FALSE(Shows("scrollView2"));
  EXPECT_GT(Find("content1").childCount(), 10) << "the world board";
  driver.Tap("tab2");
  EXPECT_TRUE(Shows("scrollView2"));
  driver.Tap("closeBtn");
  EXPECT_TRUE(driver.WaitFor([] { return !RankPanel::instance()->node().activeSelf(); }, 3));

  // A new run on another day, as far as the board can tell.
  NotifyPanel::statics().isShowed = false;
  const ConfNotify& board = ConfigMgr::Instance().GetOnlineConf().board;
  Engine::Instance().preferences().SetString(NotifyPanel::GetNotifyId(board.bid),
                                             std::to_string(TimeUtil::ServerTime() - 2 * 86400));
  Refresh();
  EXPECT_TRUE(driver.WaitFor([] { return Up("NotifyPanel"); }, 3)) << "the day's board shows over home";
  CloseBoard();
  EXPECT_FALSE(Up("NotifyPanel"));
}

}  // namespace
}  // namespace game::test
