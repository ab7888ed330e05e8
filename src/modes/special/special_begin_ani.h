#pragma once

#include "framework/common.h"

namespace game {

// An opening show that a special level may play on its board.
class ISpecialBeginAniBase : public Component {
 public:
  virtual void PlayBeginAni() = 0;
};

}  // namespace game
