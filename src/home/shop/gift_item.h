#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/tables/conf_shop.h"
#include "data/item_const.h"
#include "framework/json/json_codecs.h"

namespace game {

// One item of a gift as its card shows it.
struct GiftItem {
  ItemType type = ItemType::Energy;
  int count = 0;

  // Above 99999: without end.
  bool isInfinite() const { return count > 99999; }
  std::string name() const;
  // The full path of its picture; none for the kinds that the shop has no picture for.
  std::optional<std::string> iconUrl() const;

  // The first `most` of the offer's items that the shop can show, in order.
  static std::vector<GiftItem> From(const ConfGift& offer, size_t most);
};

}  // namespace game
