#pragma once

#include <optional>

#include "config/tables/conf_shop.h"
#include "framework/common.h"
#include "framework/json/json_codecs.h"
#include "home/vip/vip_type.h"

namespace game {

class TextEx;

// One membership offer in the window. A row that the server sends no offer for is hidden.
class VIPPurchaseItem : public Component {
 public:
  VIPType type = VIPType::Default;

  const std::optional<ConfVIP>& conf() const { return conf_; }
  void SetConf(std::optional<ConfVIP> conf);
  bool selected() const { return selected_; }
  void SetSelected(bool selected);
  // In tenths; not shown.
  int discount() const;

  void refresh();
  void OnClick();
  void Describe(Fields& fields) override;

 private:
  Ref<Node> objCheck;
  Ref<TextEx> labelName;
  Ref<Node> groupTag;
  Ref<TextEx> labelTag;
  Ref<Node> groupOriginPrice;
  Ref<TextEx> labelOriginPrice;
  Ref<TextEx> labelRealPrice;
  Ref<Node> groupDiscount;
  std::optional<ConfVIP> conf_;
  bool selected_ = false;
};

}  // namespace game
