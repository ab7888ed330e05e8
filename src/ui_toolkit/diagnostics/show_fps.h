#pragma once

#include "framework/common.h"

namespace game {

// Marks where a frame-rate overlay would go. It removes itself, so one left in a layout costs players
// nothing.
class ShowFPS : public Component {
 private:
  void OnStart() override;
};

}  // namespace game
