#pragma once

#include "framework/windows/window.h"

namespace game {

class OnlyOneClickButton;
class OnShowAni;
class TextEx;

// Asks the player to install a new version of the app. Where the app can be updated it cannot be dismissed:
// the game needs the update.
class UpdateNoticePanel : public WindowBaseWithGrayBg {
 public:
  static Task<> Show();

  Task<> OnShowAsync(std::any args) override;
  // Sends the player to the market, or to the channel's package; the notice stays.
  void onConfirmBtnTap();
  Task<> ClosePanel();
  void UpdateApp();

  void Describe(Fields& fields) override;

 private:
  Ref<OnlyOneClickButton> closeBtn;
  Ref<OnlyOneClickButton> confirmBtn;
  Ref<TextEx> contentLabel;
  Ref<OnShowAni> animation;
};

}  // namespace game
