/*
 * Checks the membership window against the three states a player can be in: no membership, a month
 * that runs out, and a lifetime one. The window's look comes from the player's data and the server
 * time, its rows from the membership offers in the online config. OnUserDataChange makes an open
 * window read the offers again. Buying starts with the chosen row's offer and ends when the test
 * raises OnPurchaseResult, and the banner tests follow OnFlowAdState across opening and closing.
 */
#include "home/vip/vip_purchase_panel.h"

#include "config/config_mgr.h"
#include "data/player_data.h"
#include "framework/time/time_util.h"
#include "home/shop/offer_text.h"
#include "home/support/shop_test.h"
#include "home/vip/vip_purchase_item.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class VIPPurchasePanelTest : public test::ShopTest {
 protected:
  // The reference points into the open window, so it must not be used once the window has closed.
  VIPPurchasePanel& Open(VIPType type) {
    VIPPurchasePanel::Show(type);
    driver.Wait(1);
    return *Find("VIPPurchasePanel").Get<VIPPurchasePanel>();
  }
  // Counts a node as hidden when a parent is switched off too, which suits rows and groups nested
  // in the panel.
  static bool Shown(const std::string& name) { return Find(name).activeInHierarchy(); }
  static VIPPurchaseItem& Row(const std::string& name) { return Find(name).Require<VIPPurchaseItem>(); }
  // The live list the window reads. As configured, the lifetime offer is at index 0 and the
  // monthly one at index 1.
  static std::vector<ConfVIP>& offers() { return ConfigMgr::Instance().GetOnlineConf().iap->membership; }
};

TEST_F(VIPPurchasePanelTest, EachKindOfPlayerSeesTheirOwnLook) {
  PlayerData& player = PlayerData::Instance();
  const int64_t now = TimeUtil::ServerTime();
  // The membership is its end in server seconds, with 0 for none; a lifetime member is told by the
  // separate flag.
  struct Look {
    const char* name;
    int64_t membership;
    bool life;
    bool title, buy;
    float height;
    std::string status;
  };
  for (const Look& look :
       {Look{"vip_none", 0, false, true, true, 950, ""},
        Look{"vip_month", now + 2 * 86400 + 43200, false, false, true, 950, "您的特权剩余3天"},
        Look{"vip_life", 0, true, false, false, 658, "您已拥有永久特权"}}) {
    SCOPED_TRACE(look.name);
    player.membership = look.membership;
    player.isForeverMember = look.life;
    VIPPurchasePanel& panel = Open(VIPType::Life);
    Snap(look.name);
    EXPECT_EQ(Shown("groupTitle"), look.title);
    EXPECT_EQ(Shown("groupLeftTime"), !look.title);
    EXPECT_EQ(Shown("groupBuy"), look.buy);
    EXPECT_EQ(Find("groupAll").size(), (Vec2{568, look.height}));
    if (!look.status.empty()) EXPECT_TRUE(driver.Sees(look.status));
    EXPECT_EQ(driver.Sees("到期时间:"), look.membership > 0);
    if (look.membership > 0) EXPECT_TRUE(driver.Sees(OfferText::EndDate(look.membership)));
    // A lifetime member has nothing left to buy, so the type passed to Show is dropped for
    // Default.
    EXPECT_EQ(panel.selectType(), look.life ? VIPType::Default : VIPType::Life)
        << "no row is chosen for a lifetime member";
    EXPECT_EQ(Row("rowLife").selected(), !look.life);
    panel.OnBtnCloseClick();
    driver.Wait(1);
    EXPECT_FALSE(IsOpen("VIPPurchasePanel"));
  }
}

TEST_F(VIPPurchasePanelTest, AMonthThatEndsWhileOpenTurnsToTheOffersWithinAFrame) {
  // Open itself uses up one second, so the end must lie further ahead than that for the monthly
  // look to be seen first. The wait of 1.5 seconds below then passes the end, and no event is
  // raised: the window has to notice the time by itself.
  PlayerData::Instance().membership = TimeUtil::ServerTime() + 2;
  VIPPurchasePanel& panel = Open(VIPType::Month);
  EXPECT_EQ(panel.state(), VIPPurchasePanel::VIPPurchasePanelState::MonthVIP);
  EXPECT_TRUE(driver.Sees("您的特权剩余1天"));
  EXPECT_TRUE(driver.Sees("购买月度会员特权"));
  driver.Wait(1.5);
  EXPECT_EQ(panel.state(), VIPPurchasePanel::VIPPurchasePanelState::NoVIP);
  EXPECT_TRUE(Shown("groupTitle"));
  EXPECT_FALSE(Shown("groupLeftTime"));
}

TEST_F(VIPPurchasePanelTest, OnlyTheOffersThatTheServerSendsAreShownAndBought) {
  const std::vector<ConfVIP> all = offers();
  ASSERT_EQ(all.size(), 2u);
  // Only the lifetime offer is left while the window opens for a month. The chosen type stays
  // Month, but with no row behind it nothing is marked and the button names no kind of membership.
  offers() = {all[0]};
  VIPPurchasePanel& panel = Open(VIPType::Month);
  EXPECT_TRUE(Shown("rowLife"));
  EXPECT_FALSE(Shown("rowMonth"));
  EXPECT_EQ(panel.selectType(), VIPType::Month);
  EXPECT_FALSE(Row("rowLife").selected());
  EXPECT_TRUE(driver.Sees("购买特权"));
  panel.OnBtnBuyClick();
  driver.Wait(1);
  EXPECT_FALSE(IsOpen("PaymentSelectPanel")) << "without an offer, buying does nothing";
  driver.Tap("rowLife");
  EXPECT_TRUE(driver.Sees("购买终身会员特权"));

  // There are two rows, so the third entry has nowhere to go and must not upset the other two.
  offers() = {all[0], all[1], all[1]};
  Events().OnUserDataChange.Raise();
  EXPECT_TRUE(Shown("rowMonth")) << "an offer beyond the rows is not sold here";
  offers().clear();
  Events().OnUserDataChange.Raise();
  EXPECT_FALSE(Shown("rowLife"));
  EXPECT_FALSE(Shown("rowMonth"));
  // The lifetime row was chosen before the offers were cleared, so this buys with a choice whose
  // offer no longer exists.
  panel.OnBtnBuyClick();
  driver.Wait(1);
  EXPECT_FALSE(IsOpen("PaymentSelectPanel"));
  // Covers both attempts above: neither may have reported the start of a purchase.
  EXPECT_THAT(Tracked("purchase"), IsEmpty());
}

TEST_F(VIPPurchasePanelTest, TheRowsShowTheirOffersAndBuyTheChosenOne) {
  offers()[1].tag = "";
  Open(VIPType::Life);
  EXPECT_TRUE(driver.Sees("¥ 68"));
  EXPECT_TRUE(driver.Sees("¥ 128")) << "the lifetime offer is discounted";
  EXPECT_TRUE(driver.Sees("最划算"));
  EXPECT_FALSE(Find("rowMonth").FindDescendant("groupOriginPrice")->activeSelf());
  EXPECT_FALSE(Find("rowMonth").FindDescendant("groupTag")->activeSelf());
  // In tenths of the full price: 68 of 128 is about 5.3, which rounds to 5.
  EXPECT_EQ(Row("rowLife").discount(), 5);
  driver.Tap("rowMonth");
  EXPECT_TRUE(Row("rowMonth").selected());
  EXPECT_FALSE(Row("rowLife").selected());
  driver.Tap("btnBuy");
  driver.Wait(1);
  EXPECT_THAT(Tracked("purchase"),
              ElementsAre(R"(purchase {"isFromAppStore":false,"goodsId":"vip_month","step":"start"})"));
  // The test stands in for the payment's answer. The same goods are reported twice, so only the
  // success flag can account for the window closing.
  Events().OnPurchaseResult.Raise("vip_month", false);
  driver.Wait(1);
  EXPECT_TRUE(IsOpen("VIPPurchasePanel")) << "a failure leaves it open";
  Events().OnPurchaseResult.Raise("vip_month", true);
  driver.Wait(1);
  EXPECT_FALSE(IsOpen("VIPPurchasePanel"));
}

TEST_F(VIPPurchasePanelTest, ClosingLetsTheBannerBackUnlessTheBoxOpenedIt) {
  std::vector<bool> banner;
  Events().OnFlowAdState.Add(&root(), [&banner](bool may) { banner.push_back(may); });
  // Kept outside any one window, so it has to be set before Show and would carry over to the next
  // opening if closing did not empty it.
  VIPPurchasePanel::statics().fromType = VIPPurchasePanel::kFromBox;
  Open(VIPType::Life).OnBtnCloseClick();
  driver.Wait(1);
  // The false comes from opening. No true follows on closing, because the box opened the window.
  EXPECT_THAT(banner, ElementsAre(false));
  EXPECT_TRUE(VIPPurchasePanel::statics().fromType.empty());
  EXPECT_TRUE(VIPPurchasePanel::statics().isShowed);
  Open(VIPType::Life).OnBtnCloseClick();
  driver.Wait(1);
  // The list goes on from the first round: its single false, then false on the second opening and
  // true on closing.
  EXPECT_THAT(banner, ElementsAre(false, false, true));
}

}  // namespace
}  // namespace game
