#pragma once

#include "cash_bag/online/online_red_bag.h"
#include "framework/windows/window.h"

namespace game {

class OnShowAni;
class OnlyOneClickButton;
class TextEx;

// The small offer beside the fortune god: open the ready online-time bag at once, or after a video. The
// opening itself is the cash-bag popup's.
class OnlineRedBagPanel : public WindowBaseWithGrayBg {
 public:
  static constexpr char kLayout[] = "Home/FortuneGods/OnlineRedBagPanel";

  // Opens beside `target` (not awaited); without a record, or while one is up, it opens nothing.
  static void Show(std::optional<OnlineRedBagInfo> info, Ref<Node> target);

  bool IsShowGrayBG() const override { return false; }
  // Takes an OnlineRedBagInfo; without a ready bag the panel hides at once.
  Task<> OnShowAsync(std::any args) override;
  Task<> OnBtnMultiClick();
  Task<> OnBtnNormalClick();
  void OnBtnCloseClick();
  void SetListener(bool enable);
  Task<> Hide();

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnStart() override { SetListener(true); }

 private:
  Task<> Open(int openType);

  Ref<TextEx> labelLeftCount;
  Ref<OnlyOneClickButton> btnMulti;
  Ref<OnlyOneClickButton> btnNormal;
  Ref<OnlyOneClickButton> btnClose;
  Ref<Node> groupAll;
  Ref<OnShowAni> animation;

  OnlineRedBagInfo info;
  bool isNetting = false;
  bool hiding_ = false;
};

}  // namespace game
