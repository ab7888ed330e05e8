/*
 * Opens the shop over the offers in the online config and reads back its cards, then checks the
 * price, discount and day texts on their own. The tests change the config or the player either
 * before opening, to shape the first build, or while the shop is open, followed by
 * OnUserDataChange to make it refresh. Purchases go no further than the tracked start event; their
 * outcome is raised by the test through OnPurchaseResult.
 */
#include "home/shop/shop_panel.h"

#include "config/config_mgr.h"
#include "data/player_data.h"
#include "home/shop/offer_text.h"
#include "home/shop/shop_gift_cards.h"
#include "home/support/shop_test.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {
namespace {

using testing::ElementsAre;

class ShopPanelTest : public test::ShopTest {
 protected:
  void Open() {
    ShopPanel::Show();
    driver.Wait(1);
  }
  // A reference into the config the shop reads, so an edit has to come before Open to shape the
  // first cards.
  static ConfItemPack& packs() { return ConfigMgr::Instance().GetOnlineConf().iap->itemPack; }
  static std::vector<Node*> Cards(const std::string& group) {
    std::vector<Node*> cards;
    for (Node& card : Find(group).children()) {
      // A card marked for destruction can still hang under its group, and counting it after a
      // refresh would show old and new cards together.
      if (!card.doomed()) cards.push_back(&card);
    }
    return cards;
  }
  // What a card says, its labels joined in order.
  static std::string Says(const Node& card) {
    std::string text;
    for (TextEx* label : card.GetAllInChildren<TextEx>()) text += (text.empty() ? "" : "|") + label->text();
    return text;
  }
};

TEST_F(ShopPanelTest, TheCardsShowTheOffersInOrderWithTheirPrices) {
  Open();
  Snap("shop");
  EXPECT_EQ(Find("groupAll").size(), (Vec2{568, 800}));
  const std::vector<Node*> doubles = Cards("groupDouble"), singles = Cards("groupSingle");
  ASSERT_EQ(doubles.size(), 2u);
  ASSERT_EQ(singles.size(), 3u);
  EXPECT_EQ(Says(*doubles[0]), "体力|x20|+|提示|x10|超值|¥ 12.00|¥ 6.00");
  EXPECT_EQ(Says(*singles[0]), "体力|x30|¥ 6.00")
      << "no badge and no full price for an offer at its full price";
  EXPECT_TRUE(singles[2]->FindDescendant("imgInifinite")->activeSelf())
      << "energy without end shows its sign";
  EXPECT_FALSE(singles[2]->FindDescendant("labelCount")->activeSelf());
  EXPECT_TRUE(Find("btnRecover").activeSelf());

  // The button is looked up inside the second single card, so the goodsId in the event proves
  // which offer that card sells.
  TapNode(*singles[1]->FindDescendant("btnBuy"));
  driver.Wait(1);
  EXPECT_THAT(Tracked("purchase"),
              ElementsAre(R"(purchase {"isFromAppStore":false,"goodsId":"energy_large","step":"start"})"));
}

TEST_F(ShopPanelTest, WithEndlessEnergyOnlyTheDoubleGiftsShowAndTheirEnergyAsTips) {
  InitMark::Instance().isAndroid = true;
  Open();
  // Changed with the shop already open, so the smaller panel and the empty single group come from
  // a refresh and not from the first build.
  PlayerData::Instance().energy = 100000;
  Events().OnUserDataChange.Raise();
  driver.Wait(0.5);
  Snap("shop_endless_energy");
  EXPECT_EQ(Find("groupAll").size(), (Vec2{568, 583}));
  EXPECT_TRUE(Cards("groupSingle").empty());
  const std::vector<Node*> doubles = Cards("groupDouble");
  ASSERT_EQ(doubles.size(), 2u) << "a refresh replaces the cards";
  EXPECT_EQ(Says(*doubles[1]), "提示|x100|+|提示|x60|五折|¥ 60.00|¥ 30.00");
  EXPECT_FALSE(Find("btnRecover").activeSelf()) << "no restore on Android";
  EXPECT_TRUE(driver.Sees("您已拥有无限体力"));
}

TEST_F(ShopPanelTest, OffersThatCannotBeShownAreLeftOutAndASuccessCloses) {
  // Each offer tests one way of leaving something out. "one" has a single reward, so its second
  // item is hidden; "none" has only a reward of type 31 and gets no card.
  packs().listGiftDouble = {{.goodsID = "one", .rewards = {{2, 5}}, .originPrice = 3, .discountPrice = 3},
                            {.goodsID = "none", .rewards = {{31, 5}}, .originPrice = 3, .discountPrice = 3}};
  // "empty" has no rewards and gets no card. "odd" loses its reward of type 41 but keeps {1, 7},
  // so its card shows energy.
  packs().listGiftSingle = {{.goodsID = "empty"}, {.goodsID = "odd", .rewards = {{41, 1}, {1, 7}}}};
  Open();
  const std::vector<Node*> doubles = Cards("groupDouble"), singles = Cards("groupSingle");
  ASSERT_EQ(doubles.size(), 1u);
  EXPECT_FALSE(doubles[0]->FindDescendant("item2")->activeSelf());
  ASSERT_EQ(singles.size(), 1u);
  EXPECT_EQ(singles[0]->Require<ShopGiftSingle>().data()->item.type, ItemType::Energy);
  // A failed purchase must leave the shop open for another try; only the success below closes it.
  Events().OnPurchaseResult.Raise("odd", false);
  driver.Wait(1);
  EXPECT_TRUE(IsOpen("ShopPanel"));
  Events().OnPurchaseResult.Raise("odd", true);
  driver.Wait(1);
  EXPECT_FALSE(IsOpen("ShopPanel"));
}

TEST(OfferText, NumbersReadAsTheCardsShowThem) {
  // Shop prices keep two decimals, while member prices drop the zeros they do not need.
  EXPECT_EQ(OfferText::ShopPrice(12), "¥ 12.00");
  EXPECT_EQ(OfferText::ShopPrice(6.5f), "¥ 6.50");
  EXPECT_EQ(OfferText::MemberPrice(30), "¥ 30");
  EXPECT_EQ(OfferText::MemberPrice(12.8f), "¥ 12.8");
  // Tenths of the full price, with halves going to the even number: 5 of 20 is 2.5 and gives 2, 12
  // of 16 is 7.5 and gives 8. A full price of zero gives 10, that is, no discount, instead of a
  // division by zero.
  for (const auto& [origin, price, tenths] :
       {std::tuple{12.8f, 6.4f, 5}, {20.f, 5.f, 2}, {16.f, 12.f, 8}, {8.f, 3.f, 4}, {0.f, 3.f, 10}}) {
    EXPECT_EQ(OfferText::Discount(origin, price), tenths) << origin << " " << price;
  }
  // Whole days left plus one, not a plain rounding up: 86399 seconds give 1, exactly 86400 already
  // give 2, and two and a half days give 3.
  for (const auto& [left, days] : {std::pair{1, 1}, {86399, 1}, {86400, 2}, {2 * 86400 + 43200, 3}}) {
    EXPECT_EQ(OfferText::DaysLeft(1000 + left, 1000), days) << left;
  }
  EXPECT_FALSE(OfferText::ShowsFullPrice(12, 12));
  EXPECT_TRUE(OfferText::ShowsFullPrice(12, 6));
}

}  // namespace
}  // namespace game
