#pragma once

#include <functional>

#include "framework/common.h"

namespace game {

// An item of a special level (an ingot, the boss's mark, a festival lantern) that sits on a cell. The
// special levels bring the items; the board only places them.
class ISpecialItemBase : public Component {
 public:
  virtual Task<> Appear() = 0;
  // `onComplete` runs when the item lands.
  virtual Task<> FlyTo(Vec2 worldTarget, std::function<void()> onComplete) = 0;
  virtual Task<> Disappear() = 0;
};

}  // namespace game
