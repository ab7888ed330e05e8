#pragma once

#include "ui_toolkit/buttons/tip_button.h"

namespace game {

// The chain's hint button, on the chain's own tips.
class IdiomChainTip final : public TipButton {
 protected:
  int TipsLeft() const override;
  Signal<>& Moves() const override;
  Signal<>& CountChanges() const override;
};

}  // namespace game
