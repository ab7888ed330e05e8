/*
 * Follows purchases and restores from IAPManager to the phone's side and back, with records in
 * place of the phone. A start is reported, the payment picker opens, and its confirm button sends
 * goods and channel into `calls` while the spinner runs. The tests then play the phone: an answer
 * passed to NativeCallback::Deliver ends the spinner, and outcomes are gathered in `purchases` and
 * `restores`. The confirmed channel and the time of the last restore outlive a single request, so
 * later steps in a test depend on what earlier ones left behind.
 */
#include "home/purchase/iap_manager.h"

#include <algorithm>

#include "data/player_data.h"
#include "engine/engine.h"
#include "framework/dialogs/waiting.h"
#include "framework/time/time_util.h"
#include "home/purchase/payment_select_panel.h"
#include "home/support/shop_test.h"
#include "home/vip/vip_purchase_panel.h"
#include "platform_bridge/native_callback.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class IAPManagerTest : public test::ShopTest {
 protected:
  // The tick is a child that is switched on and off, so its active state tells the choice; the row
  // must be on screen.
  static bool Ticked(const std::string& row) { return Find(row).FindDescendant("imgSelect")->activeSelf(); }
};

TEST_F(IAPManagerTest, ThePickerRemembersTheConfirmedChannelAndAClosedOneBuysNothing) {
  IAPManager::StartPurchase("vip_life", false);
  driver.Until("选择支付方式");
  EXPECT_TRUE(Ticked("rowAlipay")) << "a fresh install pays by Alipay";
  EXPECT_FALSE(Ticked("rowWechat"));
  driver.Tap("rowWechat");
  EXPECT_TRUE(Ticked("rowWechat"));
  EXPECT_FALSE(Ticked("rowAlipay"));
  Snap("payment_picker");
  driver.Tap("btnSure");
  driver.Wait(1);
  // The number after the goods stands for the channel: 1 here for WeChat, 2 in the next test for
  // the preset Alipay.
  EXPECT_THAT(calls, ElementsAre("StartPurchase vip_life,1"));
  EXPECT_TRUE(Spinning()) << "until the companion answers";
  // An answer is goods, code and message separated by commas. The code -30002 is reported as the
  // step "cancel", not as a failure.
  NativeCallback::Deliver("PurchaseResult", "vip_life,-30002,cancelled");
  driver.Wait(0.5);
  EXPECT_FALSE(Spinning());
  EXPECT_EQ(Engine::Instance().preferences().GetString(PaymentSelectPanel::kDefaultKey), "WechatPay");

  calls.clear();
  IAPManager::StartPurchase("energy_small", false);
  driver.Until("选择支付方式");
  EXPECT_TRUE(Ticked("rowWechat")) << "the channel confirmed last";
  driver.Tap("btnClose");
  driver.Wait(1);
  EXPECT_FALSE(IsOpen("PaymentSelectPanel"));
  EXPECT_THAT(calls, IsEmpty());
  EXPECT_FALSE(Spinning());
  // The events were not cleared along with `calls`, so both purchases are listed. The second ends
  // with its start: closing the picker reports no cancel, unlike the -30002 answer.
  EXPECT_THAT(Tracked("purchase"),
              ElementsAre(R"(purchase {"isFromAppStore":false,"goodsId":"vip_life","step":"start"})",
                          R"(purchase {"goodsId":"vip_life","step":"cancel","errorCode":-30002})",
                          R"(purchase {"isFromAppStore":false,"goodsId":"energy_small","step":"start"})"))
      << "a start is reported whatever the player then does in the picker";
}

TEST_F(IAPManagerTest, ASecondPurchaseWhileThePickerIsUpOpensNoSecondPickerAndOneConfirmBuysOnce) {
  IAPManager::StartPurchase("energy_small", false);
  // This call is dropped, neither queued nor swapped in: the confirm below buys energy_small, the
  // goods of the first call.
  IAPManager::StartPurchase("vip_life", false);
  driver.Until("选择支付方式");
  driver.Wait(0.5);
  int pickers = 0;
  for (const Node& window : Find("gameUI").children()) pickers += window.name == "PaymentSelectPanel";
  EXPECT_EQ(pickers, 1);
  driver.Tap("btnSure");
  driver.Wait(1);
  EXPECT_THAT(calls, ElementsAre("StartPurchase energy_small,2"));

  NativeCallback::Deliver("PurchaseResult", "energy_small,-30002,cancelled");
  driver.Wait(3);
  IAPManager::StartPurchase("vip_life", false);
  driver.Until("选择支付方式");
  driver.Tap("btnSure");
  driver.Wait(1);
  EXPECT_THAT(calls, ElementsAre("StartPurchase energy_small,2", "StartPurchase vip_life,2"))
      << "once closed, the next purchase has its picker";
}

TEST_F(IAPManagerTest, OfflineNothingStartsAndThePlayerIsTold) {
  // Without a network both calls stop early, so nothing reaches the phone or the picker, and not
  // even a start is reported.
  InitMark::Instance().hasNetwork = false;
  IAPManager::StartPurchase("vip_life", false);
  IAPManager::RestorePurchase();
  driver.Wait(0.5);
  EXPECT_TRUE(driver.Sees("无法连接，请检查网络"));
  EXPECT_FALSE(IsOpen("PaymentSelectPanel"));
  EXPECT_THAT(calls, IsEmpty());
  EXPECT_THAT(analytics->events, IsEmpty());
}

TEST_F(IAPManagerTest, AFailedPaymentLeavesNoSpinnerAndTellsThePlayerAndTheWindows) {
  struct Case {
    int code;
    const char* step;
    const char* shown;
  };
  // The first code is reported as a cancel and the other two as failures, yet the windows hear
  // "failed" for all three. -30003 also has a text of its own, which asks the player to reopen the
  // game in five minutes.
  for (const Case& fault : {Case{-30002, "cancel", "购买失败"}, Case{-7, "fail", "购买失败"},
                            Case{-30003, "fail", "请在5分钟后重新打开游戏"}}) {
    SCOPED_TRACE(fault.code);
    analytics->events.clear();
    purchases.clear();
    Waiting::ShowWaiting();
    IAPManager::PurchaseResult("gift_study", fault.code, "no");
    driver.Wait(0.5);
    EXPECT_FALSE(Spinning());
    EXPECT_TRUE(driver.Sees(fault.shown));
    EXPECT_THAT(purchases, ElementsAre("gift_study failed"));
    // Doubled braces come out single, so the -7 round expects purchase
    // {"goodsId":"gift_study","step":"fail","errorCode":-7}.
    EXPECT_THAT(analytics->events,
                ElementsAre(fmt::format(R"(purchase {{"goodsId":"gift_study","step":"{}","errorCode":{}}})",
                                        fault.step, fault.code)));
    driver.Wait(3);  // the toast goes
    // The first two rounds show the same words, so a message left standing would let the second
    // pass without one of its own.
    if (Node* dialog = root().FindDescendant("commonConfirm")) dialog->Destroy();
    driver.Wait(0.5);
  }
}

TEST_F(IAPManagerTest, ASuccessStandsEvenWhenTheKeyDataCannotBePulledAndTipsOnlyWithoutAGiftWaiting) {
  for (const bool giftWaiting : {false, true}) {
    SCOPED_TRACE(giftWaiting);
    purchases.clear();
    PlayerData::Instance().hasGift = giftWaiting;
    Waiting::ShowWaiting();
    // Kept in a variable so that the wait below can watch it finish; the checks could otherwise
    // run in the middle of its work.
    const Task<> result = IAPManager::PurchaseResult("energy_small", 0, "ok");
    ASSERT_TRUE(driver.WaitFor([&] { return !result.pending(); }));
    driver.Wait(0.5);
    EXPECT_THAT(purchases, ElementsAre("energy_small bought"));
    EXPECT_FALSE(Spinning());
    // Comparing with the negation checks both directions: a tip without a gift, and no tip with
    // one.
    EXPECT_EQ(driver.Sees("购买成功"), !giftWaiting);
    // A tip left over from the first round would be seen in the second, where none may show.
    if (Node* tip = root().FindDescendant("CommonTip")) tip->Destroy();
    driver.Wait(3);
  }
  EXPECT_FALSE(driver.Sees("检测到您未登录微信")) << "not on a channel without WeChat";
}

TEST_F(IAPManagerTest, ARestoreIsRefusedWithinThirtySecondsAndAlwaysEndsItsSpinner) {
  IAPManager::RestorePurchase();
  EXPECT_TRUE(Spinning());
  EXPECT_THAT(calls, ElementsAre("RestorePurchase"));
  // One second past the limit the manager has given up by itself, ended the spinner and announced
  // a failure.
  driver.Wait(IAPManager::kRestoreWait + 1);
  EXPECT_FALSE(Spinning()) << "a companion that never answers does not hold the player";
  EXPECT_THAT(restores, ElementsAre("failed"));
  // Its answer comes after all, while a purchase has the spinner up: the player was told already.
  Waiting::ShowWaiting();
  // Neither a late success nor a late refusal may count, so `restores` keeps its single entry.
  for (const char* late : {"0,ok", "-3,refused"}) NativeCallback::Deliver("RestorePurchasesResult", late);
  driver.Wait(1);
  EXPECT_TRUE(Spinning()) << "the purchase's spinner stays";
  EXPECT_THAT(restores, ElementsAre("failed"));
  EXPECT_FALSE(driver.Sees("恢复购买成功"));
  Waiting::HideWaiting();
  driver.Wait(0.5);

  const int64_t last = IAPManager::GetLastRestoreTime();
  ASSERT_GT(last, 0);
  // An attempt 29 seconds after the last is refused, while 30 seconds, as in the loop below, is
  // enough. The refusal does not reach the phone, so `calls` stays at 1.
  IAPManager::SetLastRestoreTime(TimeUtil::ServerTime() - 29);
  IAPManager::RestorePurchase();
  EXPECT_TRUE(driver.Sees("刚刚尝试过恢复，请稍后重试"));
  EXPECT_FALSE(Spinning());
  EXPECT_EQ(calls.size(), 1u);

  // An answer that cannot be read ends as a failure, so the spinner stops in that case too.
  for (const char* answer : {"-3,refused", "0,ok", "garbled"}) {
    SCOPED_TRACE(answer);
    // Set back in each round, because the attempt before it would otherwise still be within the
    // thirty seconds.
    IAPManager::SetLastRestoreTime(TimeUtil::ServerTime() - 30);
    IAPManager::RestorePurchase();
    EXPECT_TRUE(Spinning());
    NativeCallback::Deliver("RestorePurchasesResult", answer);
    driver.Wait(1);
    EXPECT_FALSE(Spinning());
    if (Node* tip = root().FindDescendant("CommonTip")) tip->Destroy();
  }
  // One timeout and three answers make four results; the refused attempt and the two late answers
  // add none.
  EXPECT_THAT(restores, ElementsAre("failed", "failed", "restored", "failed"));
  EXPECT_EQ(calls.size(), 4u);
  const std::vector<std::string> reported = Tracked("restore_purchase");
  EXPECT_EQ(std::ranges::count(reported, R"(restore_purchase {"step":"start"})"), 4)
      << "each one asked of the phone";
  EXPECT_THAT(reported, testing::Contains(R"(restore_purchase {"step":"fail","errorCode":-3})"));
  EXPECT_THAT(reported, testing::Contains(R"(restore_purchase {"step":"success","errorCode":0})"));
}

TEST_F(IAPManagerTest, AStoreStartedPurchaseOpensTheWindowThatSellsIt) {
  EXPECT_EQ(IAPManager::isVIPGoods("vip_month"), 1);
  // The result is no plain yes or no: unknown goods give 3, which is nonzero as well, so a caller
  // has to compare the value.
  EXPECT_EQ(IAPManager::isVIPGoods("no_such_goods"), 3);
  EXPECT_EQ(IAPManager::getIapType("energy_endless"), "32");
  EXPECT_EQ(IAPManager::getIapType("no_such_goods"), std::nullopt);

  NativeCallback::Deliver("StartPurchaseFromAppStore", "vip_month");
  driver.Until("选择支付方式");
  EXPECT_TRUE(IsOpen("VIPPurchasePanel"));
  EXPECT_TRUE(driver.Sees("购买月度会员特权"));
  EXPECT_FALSE(IsOpen("ShopPanel"));
  driver.Tap("btnClose");
  driver.Wait(1);

  // Unknown goods are not turned away: the shop opens and a start is still reported, marked as
  // coming from the store.
  NativeCallback::Deliver("StartPurchaseFromAppStore", "no_such_goods");
  driver.Wait(1);
  EXPECT_TRUE(IsOpen("ShopPanel")) << "goods that are no membership are sold in the shop";
  EXPECT_THAT(Tracked("jumpFromAppStore"), ElementsAre(R"(jumpFromAppStore {"goodsId":"vip_month"})",
                                                       R"(jumpFromAppStore {"goodsId":"no_such_goods"})"));
  EXPECT_THAT(Tracked("purchase"),
              ElementsAre(R"(purchase {"isFromAppStore":true,"goodsId":"vip_month","step":"start"})",
                          R"(purchase {"isFromAppStore":true,"goodsId":"no_such_goods","step":"start"})"));
}

}  // namespace
}  // namespace game
