#pragma once

#include "framework/time/timer_manager.h"
#include "framework/windows/window.h"

namespace game {

class OnShowAni;
class OnlyOneClickButton;
class TextEx;

// The diamond pack behind the home screen's ingot buttons: diamonds for each watched video, a few times a
// day, with a cooldown between two that outlives a restart. The server counts the packs and grants them.
class OnlineGoldPanel : public WindowBaseWithGrayBg {
 public:
  static constexpr char kLayout[] = "Home/goldOnlinePanel";
  // The cooldown's clock, saved so that it runs on across restarts.
  static constexpr char kClock[] = "onlinePack";

  // Ends once the window is up.
  static Task<> ShowAsync();

  Task<> OnShowAsync(std::any args) override;
  Task<> OnClickOK();
  void OnClickCd();
  void OnClickClose();

  void Describe(Fields& fields) override;

 private:
  void UpdateView();
  void UpdateTime();
  // A pack the server paid: the diamonds shown, the count and the home buttons updated, the cooldown begun.
  Task<> Taken();
  Task<> Hide();

  Ref<OnlyOneClickButton> btnOk;
  Ref<OnlyOneClickButton> btnCd;
  Ref<OnlyOneClickButton> btnClose;
  Ref<TextEx> labelCd;
  Ref<TextEx> labelGold;
  Ref<TextEx> labelCount;
  Ref<OnShowAni> animation;

  TimerManager::ClockPtr timer;
  // A video or the request is under way.
  bool busy_ = false;
};

}  // namespace game
