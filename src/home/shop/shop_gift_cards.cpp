/*
 * Draws the gift cards of the shop from data handed to them. SetData stores a card's items and
 * offer and draws them through two shared helpers, one for an item and one for the badge and
 * prices; until then a card draws nothing and sells nothing. A double card passes its items on to
 * slots, which may show them differently from how the offer lists them. A click only starts the
 * purchase.
 */
#include "home/shop/shop_gift_cards.h"

#include "data/player_data.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "framework/assets/assets_manager.h"
#include "home/purchase/iap_manager.h"
#include "home/shop/offer_text.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {

REGISTER_COMPONENT(ShopGiftDoubleItem);
REGISTER_COMPONENT(ShopGiftDouble);
REGISTER_COMPONENT(ShopGiftSingle);

// The pictures are small and already in the interface's atlas, so they are loaded at once.
void ShopItemView::Show(const GiftItem& item) {
  labelName->SetText(item.name());
  labelCount->node().SetActive(!item.isInfinite());
  imgInifinite->SetActive(item.isInfinite());
  if (!item.isInfinite()) labelCount->SetText(TextEx::Format_Try("x{0}", item.count));
  const std::optional<std::string> url = item.iconUrl();
  // A kind without a picture clears the sprite, so that the icon of an earlier item does not stay.
  imgIcon->sprite = url ? AssetsManager::Load<Sprite>(*url) : nullptr;
}

void ShopItemView::Describe(Fields& fields) {
  fields.Part("imgIcon", imgIcon);
  fields.Part("labelName", labelName);
  fields.Part("labelCount", labelCount);
  fields.Part("imgInifinite", imgInifinite);
}

void ShopPriceView::Show(const ConfGift& conf) {
  ShowTag(*groupTag, *labelTag, conf.tag);
  const bool full = OfferText::ShowsFullPrice(conf.originPrice, conf.discountPrice);
  groupOriginPrice->SetActive(full);
  // The full price is written only when its group is visible; otherwise the old text stays,
  // hidden.
  if (full) labelOriginPrice->SetText(OfferText::ShopPrice(conf.originPrice));
  labelPrice->SetText(OfferText::ShopPrice(conf.discountPrice));
}

void ShopPriceView::Describe(Fields& fields) {
  fields.Part("groupTag", groupTag);
  fields.Part("labelTag", labelTag);
  fields.Part("groupOriginPrice", groupOriginPrice);
  fields.Part("labelOriginPrice", labelOriginPrice);
  fields.Part("labelPrice", labelPrice);
}

// Stores the item and turns the slot on without drawing it, so a Refresh has to follow.
void ShopGiftDoubleItem::SetNode(GiftItem item) {
  item_ = item;
  node().SetActive(true);
}

void ShopGiftDoubleItem::Refresh() {
  if (!item_) return;
  // Changes only the slot's own copy and keeps the count: 5 energy shows as 5 tips. The card's
  // data still says energy, and the next SetNode brings that back.
  if (item_->type == ItemType::Energy && PlayerData::Instance().IsEnergyInfinite())
    item_->type = ItemType::Tip;
  view_.Show(*item_);
}

void ShopGiftDouble::SetData(ShopGiftDoubleData data) {
  data_ = std::move(data);
  Refresh();
}

void ShopGiftDouble::Refresh() {
  if (!data_) return;
  // An offer of fewer items than slots leaves the rest empty.
  for (size_t at = 0; at < listItems.size(); ++at) {
    if (!listItems[at]) continue;
    listItems[at]->node().SetActive(at < data_->items.size());
    // Stops before the index below runs past the items: one item and two slots leave slot 1
    // switched off and untouched.
    if (at >= data_->items.size()) continue;
    listItems[at]->SetNode(data_->items[at]);
    listItems[at]->Refresh();
  }
  price_.Show(data_->conf);
}

void ShopGiftDouble::OnPurchaseClick() {
  if (data_) IAPManager::StartPurchase(data_->conf.goodsID, false);
}

void ShopGiftDouble::Describe(Fields& fields) {
  fields.Value("listItems", listItems);
  // The helpers are no components, so their parts are registered among the card's own fields.
  price_.Describe(fields);
  fields.Action("OnPurchaseClick", this, &ShopGiftDouble::OnPurchaseClick);
}

void ShopGiftSingle::SetData(ShopGiftSingleData data) {
  data_ = std::move(data);
  Refresh();
}

void ShopGiftSingle::Refresh() {
  if (!data_) return;
  view_.Show(data_->item);
  price_.Show(data_->conf);
}

void ShopGiftSingle::OnPurchaseClick() {
  if (data_) IAPManager::StartPurchase(data_->conf.goodsID, false);
}

void ShopGiftSingle::Describe(Fields& fields) {
  view_.Describe(fields);
  price_.Describe(fields);
  fields.Action("OnPurchaseClick", this, &ShopGiftSingle::OnPurchaseClick);
}

}  // namespace game
