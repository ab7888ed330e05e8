/*
 * Turns an offer's rewards into the items that a gift card can draw, with the picture table also
 * deciding which kinds are kept.
 */
#include "home/shop/gift_item.h"

#include <map>

namespace game {

std::string GiftItem::name() const {
  const auto found = ItemConst::ItemName().find(type);
  return found == ItemConst::ItemName().end() ? std::string() : found->second;
}

std::optional<std::string> GiftItem::iconUrl() const {
  static const std::map<ItemType, std::string> kIcons = {
      {ItemType::Energy, "Assets/Res/Textures/ui/icon_power.png"},
      {ItemType::Tip, "Assets/Res/Textures/ui/icon_bulb.png"},
  };
  const auto found = kIcons.find(type);
  return found == kIcons.end() ? std::nullopt : std::optional(found->second);
}

// A reward without a picture takes no place: with `most` at 2, Energy, an unpictured kind and Tip
// give Energy and Tip.
std::vector<GiftItem> GiftItem::From(const ConfGift& offer, size_t most) {
  std::vector<GiftItem> items;
  for (const ConfItem& reward : offer.rewards) {
    const GiftItem item{static_cast<ItemType>(reward.type), reward.count};
    if (items.size() < most && item.iconUrl()) items.push_back(item);
  }
  return items;
}

}  // namespace game
