#pragma once

#include "engine/animation/tween.h"
#include "engine/layout/layout.h"
#include "framework/common.h"

namespace game {

class EventBus;

// Flies from the hint button to the selected cell and leaves an effect where it lands.
class HintBubble : public Component {
 public:
  Ref<EventBus> eventBus;
  LayoutPtr aniPrefab;
  Vec2 targerPos;

  // Ends when the bubble has landed; unwound when the bubble is destroyed in flight.
  Task<> StartPlay();

  void Describe(Fields& fields) override;

 protected:
  void OnDestroy() override;

 private:
  Tween tween_;
};

}  // namespace game
