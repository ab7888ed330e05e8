/*
 * Shows one membership offer as a row that can be chosen. The panel hands the row its offer, or
 * none, and sets its check mark; a click goes up to the panel, which decides on the selection and
 * calls back SetSelected on its rows.
 */
#include "home/vip/vip_purchase_item.h"

#include "engine/scene/fields.h"
#include "home/shop/offer_text.h"
#include "home/vip/vip_purchase_panel.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {

REGISTER_COMPONENT(VIPPurchaseItem);

void VIPPurchaseItem::SetConf(std::optional<ConfVIP> conf) {
  conf_ = std::move(conf);
  // Without an offer the row is hidden and refresh returns early, leaving the old texts unseen.
  node().SetActive(conf_.has_value());
  refresh();
}

void VIPPurchaseItem::SetSelected(bool selected) {
  // The mark is touched only on a change, and selected_ starts false, so the layout has to start
  // with the mark off.
  if (selected == selected_) return;
  selected_ = selected;
  objCheck->SetActive(selected);
}

int VIPPurchaseItem::discount() const {
  return conf_ ? OfferText::Discount(conf_->originPrice, conf_->discountPrice) : 10;
}

void VIPPurchaseItem::refresh() {
  if (!conf_) return;
  labelName->SetText(conf_->info + "<size=24>特权卡</size>");
  ShowTag(*groupTag, *labelTag, conf_->tag);
  const bool full = OfferText::ShowsFullPrice(conf_->originPrice, conf_->discountPrice);
  groupOriginPrice->SetActive(full);
  if (full) labelOriginPrice->SetText(OfferText::MemberPrice(conf_->originPrice));
  labelRealPrice->SetText(OfferText::MemberPrice(conf_->discountPrice));
}

void VIPPurchaseItem::OnClick() {
  // Outside a panel a click does nothing.
  if (auto* panel = node().GetInParents<VIPPurchasePanel>()) panel->OnTypeSelect(*this);
}

void VIPPurchaseItem::Describe(Fields& fields) {
  // The row's kind comes from the layout and not from the offer it is given.
  fields.Choice("type", type, {{"Life", VIPType::Life}, {"Month", VIPType::Month}});
  fields.Part("objCheck", objCheck);
  fields.Part("labelName", labelName);
  fields.Part("groupTag", groupTag);
  fields.Part("labelTag", labelTag);
  fields.Part("groupOriginPrice", groupOriginPrice);
  fields.Part("labelOriginPrice", labelOriginPrice);
  fields.Part("labelRealPrice", labelRealPrice);
  fields.Part("groupDiscount", groupDiscount);
  fields.Action("OnClick", this, &VIPPurchaseItem::OnClick);
}

}  // namespace game
