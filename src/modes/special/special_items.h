#pragma once

#include <functional>

#include "framework/common.h"
#include "puzzle/board/cells/special_item.h"

namespace engine {
class Animator;
}

namespace game {

// A prize on the corner of a cell: it rests, then lights up and flies to its button. Two figures: the prize
// at rest and the lit one that flies.
class PrizeBubble : public ISpecialItemBase {
 public:
  float originScale = 1;

  // Pops up; the task ends at once unless the prize waits for its pop.
  Task<> Appear() override;
  // Lights up (0.3 s), flies (0.75 s), lands, then calls `onComplete`.
  Task<> FlyTo(Vec2 worldTarget, std::function<void()> onComplete) override;
  Task<> Disappear() override;

 protected:
  struct Style {
    // Appear ends with the pop rather than at once.
    bool waitsForPop = false;
    // The lit figure is hidden at rest and shown for the flight.
    bool switchesLight = false;
  };
  explicit PrizeBubble(Style style) : style_(style) {}

  Ref<Animator> rest_;
  Ref<Animator> light_;

 private:
  void StopAll();
  Task<> Pop();

  Style style_;
};

// The gold ingot of a gold level.
class Gold : public PrizeBubble {
 public:
  Gold() : PrizeBubble({}) {}
  void Describe(Fields& fields) override;
};

// The lantern of a festival level; each cell earns one.
class Festival : public PrizeBubble {
 public:
  Festival() : PrizeBubble({.waitsForPop = true, .switchesLight = true}) {}
  void Describe(Fields& fields) override;
};

// A firework of the same kind, ready for a level that hands them out; none does yet.
class FireworkBubble : public PrizeBubble {
 public:
  FireworkBubble() : PrizeBubble({}) {}
  void Describe(Fields& fields) override;
};

}  // namespace game
