#pragma once

#include "modes/chain/panel/overlay.h"

namespace game {

class OnlyOneClickButton;
class TextEx;

// Offered when a run's countdown has run out: how many levels were missing and the day's plays left, and
// three ways on: go on after a video, start afresh with a new play, or give up.
class IdiomChainTimeOverTip : public ChainOverlay {
 public:
  Ref<TextEx> labelLevelCount;
  Ref<TextEx> labelBtnQuit;
  Ref<TextEx> labelTimesLeft;
  Ref<OnlyOneClickButton> btnClose;
  Ref<OnlyOneClickButton> btnConfirm;
  Ref<OnlyOneClickButton> btnContinue;

  // Fills the texts, pops in and reports the time-out.
  Task<> Show();
  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  Task<> OnBtnCloseClick();
  Task<> OnBtnConfirmClick();
  Task<> OnBtnContinueClick();

  // A restart or a video is under way: a second tap must not ask for a second play or a second video.
  bool busy_ = false;
};

}  // namespace game
