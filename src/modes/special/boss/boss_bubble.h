#pragma once

#include <functional>

#include "framework/common.h"
#include "puzzle/board/cells/special_item.h"

namespace engine {
class Animator;
}

namespace game {

// The beast as it sits on a cell of a boss level: it lounges there, and when it is hit it cries, scurries
// to the next idiom and lounges again.
class BossBubble : public ISpecialItemBase {
 public:
  Task<> Appear() override;
  // Cries, runs (0.5 s) and settles; then `onComplete`, when there is one.
  Task<> FlyTo(Vec2 worldTarget, std::function<void()> onComplete) override;
  // Cries and vanishes in a puff; the item is gone at the end.
  Task<> Disappear() override;

  void Describe(Fields& fields) override;

 private:
  Ref<Animator> aniBoss;
};

}  // namespace game
