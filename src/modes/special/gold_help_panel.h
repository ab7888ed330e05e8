#pragma once

#include "framework/windows/window.h"

namespace game {

class OnShowAni;

// Tells the player how gold levels pay: opened from the toolbar's gold button. All it says is in its layout.
class GoldHelpPanel : public WindowBaseWithGrayBg {
 public:
  static constexpr char kPath[] = "InGameViews/GoldHelpPanel";

  static Task<> Show();
  Task<> OnShowAsync(std::any args) override;
  Task<> OnCloseClick();
  Task<> Hide();

  void Describe(Fields& fields) override;

 private:
  Ref<OnShowAni> animation;
};

}  // namespace game
