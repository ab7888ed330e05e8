#pragma once

#include "modes/chain/panel/overlay.h"

namespace game {

class OnlyOneClickButton;

// Asks before a run is left. It belongs to the run's area and comes up over it; the countdown goes on.
class IdiomChainCloseConfirm : public ChainOverlay {
 public:
  Ref<OnlyOneClickButton> btnQuit;
  Ref<OnlyOneClickButton> btnContinue;

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void OnBtnQuitClick();
  void OnBtnContinueClick();
};

}  // namespace game
