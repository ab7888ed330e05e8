#pragma once

#include <string>

#include "framework/windows/window.h"

namespace game {

class OnlyOneClickButton;
class OnShowAni;
class TextEx;

struct DressBuyParam {
  int gold = 0;  // The price shown; none for 0 or less.
  std::string content;
  std::string okLabel;  // Empty for the usual text.
};

// Asks whether to buy a dress item, or how to earn it. Its cancel button tries the item on unbought.
class DressBuyConfirm : public WindowBaseWithGrayBg {
 public:
  static constexpr char kPath[] = "Home/dressBuyConfirm";
  enum Result { kWaiting = -1, kCancel = 0, kOk = 1, kClose = 2 };

  static Task<int> ShowConfirmAsync(DressBuyParam param, std::string panelPath = kPath);

  Task<> OnShowAsync(std::any args) override;
  void Describe(Fields& fields) override;

 private:
  void Answer(int result);
  Task<> Hide();

  Ref<OnlyOneClickButton> btnOk, btnCancel, btnClose;
  Ref<TextEx> labelGold, labelOk, labelTip;
  Ref<Node> goldObj;
  Ref<OnShowAni> animation;
  std::shared_ptr<int> result_;
};

}  // namespace game
