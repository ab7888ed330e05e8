#pragma once

#include "engine/input/pointer.h"
#include "framework/common.h"

namespace game {

// Lets an outsider, such as the tutorial, hear the touches on a node. A control on that node still gets them.
class UIEventListener final : public Component, public PointerHandler {
 public:
  // The node's listener, added if need be, and enabled.
  static UIEventListener& Get(Node& go);
  static void Remove(Node& go);

  Signal<> onClick;
  Signal<> onDown;
  Signal<> onEnter;
  Signal<> onExit;
  Signal<> onUp;
  // A control is selected from a press on it until a press on something else.
  Signal<> onSelect;
  Signal<> onDeSelect;
  // On being disabled and on being destroyed, so twice when a running listener is destroyed.
  Signal<> onRemove;

  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override { onUp.Raise(); }
  void OnPointerClick(const PointerEvent&) override { onClick.Raise(); }
  void OnPointerEnter(const PointerEvent&) override { onEnter.Raise(); }
  void OnPointerExit(const PointerEvent&) override { onExit.Raise(); }

 private:
  void OnUpdate() override;
  void OnDisable() override { onRemove.Raise(); }
  void OnDestroy() override { onRemove.Raise(); }

  bool selected_ = false;
  // Whether the finger that is down came down here.
  bool ownsPress_ = false;
};

}  // namespace game
