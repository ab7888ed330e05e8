#pragma once

#include <string>

#include "framework/windows/window.h"

namespace game {

class OnShowAni;
class TextEx;

// A message with one button, over an undimmed screen. Its argument is the text.
class TipWindow : public WindowBaseWithGrayBg {
 public:
  bool IsShowGrayBG() const override { return false; }
  Task<> OnShowAsync(std::any args) override;
  Task<> OnConfirmClick();

  void Describe(Fields& fields) override;

 protected:
  explicit TipWindow(float heightAroundTip) : heightAroundTip_(heightAroundTip) {}

 private:
  Ref<Node> groupAll;
  Ref<TextEx> labelTip;
  Ref<OnShowAni> animation;
  float heightAroundTip_;
};

class CommonTip : public TipWindow {
 public:
  CommonTip() : TipWindow(260) {}
  static void Show(std::string tip);
};

class CommonTip2 : public TipWindow {
 public:
  CommonTip2() : TipWindow(300) {}
  static void Show(std::string tip);
};

}  // namespace game
