#pragma once

#include <any>

#include "framework/windows/window.h"

namespace game {

class OnlyOneClickButton;
class OnShowAni;

// Tells the player that no level is left to play. Opened by its path; it takes no argument.
class NoNextLevelTipLayer : public WindowBaseWithGrayBg {
 public:
  static constexpr char kPath[] = "InGamePrefabs/NoNextLevelTipLayer";

  Ref<OnlyOneClickButton> btnOk;

  Task<> OnShowAsync(std::any args) override;
  Task<> OnBtnOkClick();

  void Describe(Fields& fields) override;

 private:
  Ref<OnShowAni> animation;
};

}  // namespace game
