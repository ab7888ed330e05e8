#pragma once

#include "engine/core/math.h"

namespace engine {

// In world units.
struct PointerEvent {
  Vec2 position;
  // Where the finger came down.
  Vec2 pressPosition;
  // Since the previous event.
  Vec2 delta;
};

// A touch goes to the nearest node, from the graphic that it hit upwards, that has a running component with
// the interface; every such component on that node gets it.
class PointerHandler {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  // Also when the press is cut short by a drag or by input being switched off.
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}

 protected:
  ~PointerHandler() = default;
};

class DragHandler {
 public:
  // The finger came down, and may or may not go on to drag.
  virtual void OnDragPossible(const PointerEvent&) {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
  // In notches; positive is away from the player.
  virtual void OnWheel(float /*notches*/) {}

 protected:
  ~DragHandler() = default;
};

}  // namespace engine
