#pragma once

#include <string>

#include "framework/windows/window.h"

namespace game {

class OnShowAni;
class TextEx;

// Sells item packs: the double gifts, and the single ones while energy has an end.
class ShopPanel : public WindowBaseWithGrayBg {
 public:
  static constexpr char kLayout[] = "Shop/ShopPanel";

  // Ends once it is open.
  static Task<Ref<Node>> Show();

  Task<> OnShowAsync(std::any args) override;
  void Init();
  // Builds the cards again from the offers.
  void RefreshUI();
  void OnPurchaseResult(const std::string& goodsID, bool success);
  void OnCloseClick() { Hide(); }
  void OnBtnRecoverBoughtClick();
  void OnBtnServiceClick();
  Task<> Hide();

  void Describe(Fields& fields) override;

 private:
  void OnDestroy() override;

  Ref<Node> groupAll;
  Ref<Node> groupDouble;
  Ref<Node> groupSingle;
  Ref<TextEx> labelSingleTitle;
  Ref<Node> btnRecover;
  Ref<OnShowAni> animation;
  bool hiding_ = false;
};

}  // namespace game
