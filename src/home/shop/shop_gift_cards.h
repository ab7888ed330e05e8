#pragma once

#include <optional>
#include <vector>

#include "config/tables/conf_shop.h"
#include "framework/common.h"
#include "framework/json/json_codecs.h"
#include "home/shop/gift_item.h"

namespace engine {
class Image;
}

namespace game {

class TextEx;

// An item's picture, name and count, as both kinds of card show them.
class ShopItemView {
 public:
  void Show(const GiftItem& item);
  void Describe(Fields& fields);

 private:
  Ref<engine::Image> imgIcon;
  Ref<TextEx> labelName;
  Ref<TextEx> labelCount;
  Ref<Node> imgInifinite;
};

// The badge, the crossed-out full price and the price of a card.
class ShopPriceView {
 public:
  void Show(const ConfGift& conf);
  void Describe(Fields& fields);

 private:
  Ref<Node> groupTag;
  Ref<TextEx> labelTag;
  Ref<Node> groupOriginPrice;
  Ref<TextEx> labelOriginPrice;
  Ref<TextEx> labelPrice;
};

// One item slot of a double gift. While energy is without end, energy shows as tips.
class ShopGiftDoubleItem : public Component {
 public:
  const std::optional<GiftItem>& item() const { return item_; }
  void SetNode(GiftItem item);
  void Refresh();
  void Describe(Fields& fields) override { view_.Describe(fields); }

 private:
  ShopItemView view_;
  std::optional<GiftItem> item_;
};

// A card that sells two items together.
class ShopGiftDouble : public Component {
 public:
  static constexpr char kLayout[] = "Assets/Res/UI/Shop/ShopGiftDouble.ui";

  struct ShopGiftDoubleData {
    std::vector<GiftItem> items;
    ConfGift conf;
  };

  const std::optional<ShopGiftDoubleData>& data() const { return data_; }
  void SetData(ShopGiftDoubleData data);
  void Refresh();
  void OnPurchaseClick();
  void Describe(Fields& fields) override;

 private:
  std::vector<Ref<ShopGiftDoubleItem>> listItems;
  ShopPriceView price_;
  std::optional<ShopGiftDoubleData> data_;
};

// A card that sells one item.
class ShopGiftSingle : public Component {
 public:
  static constexpr char kLayout[] = "Assets/Res/UI/Shop/ShopGiftSingle.ui";

  struct ShopGiftSingleData {
    GiftItem item;
    ConfGift conf;
  };

  const std::optional<ShopGiftSingleData>& data() const { return data_; }
  void SetData(ShopGiftSingleData data);
  void Refresh();
  void OnPurchaseClick();
  void Describe(Fields& fields) override;

 private:
  ShopItemView view_;
  ShopPriceView price_;
  std::optional<ShopGiftSingleData> data_;
};

}  // namespace game
