#pragma once

#include "ui_toolkit/buttons/tip_button.h"

namespace game {

// The duel's hint button, on the tips that the player owns.
class PoemTip final : public TipButton {
 protected:
  int TipsLeft() const override;
  Signal<>& Moves() const override;
  Signal<>& CountChanges() const override;
};

}  // namespace game
