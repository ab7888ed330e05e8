#pragma once

#include "engine/core/signal.h"
#include "engine/input/pointer.h"
#include "engine/scene/node.h"

namespace engine {

// Moves `content` behind a viewport by drag, inertia and wheel. It needs a touchable graphic on or below its
// node to be caught by, and the viewport does the clipping.
class ScrollView : public Component, public DragHandler {
 public:
  enum class Movement { Free, Elastic, Clamped };

  Ref<Node> content;
  bool horizontal = false;
  bool vertical = true;
  Movement movement = Movement::Elastic;
  bool inertia = true;
  // The share of its speed that the content still has after a second.
  float decelerationRate = 0.135f;
  // Roughly the seconds that it takes to spring back from beyond an end.
  float elasticity = 0.1f;
  // How far a notch of the wheel moves the content. A widget that answers the wheel itself sets it to 0.
  float wheelStep = 90;
  // Of the content, in units a second.
  Vec2 velocity;
  // Raised with the normalized position in each frame in which the content has moved.
  Signal<Vec2> onValueChanged;

  // The part of that name, or else the scroll view's own node.
  Node& viewport() const { return viewport_ ? *viewport_ : node(); }
  bool dragging() const { return dragging_; }
  void StopMovement() { velocity = {}; }

  // 0 shows the content's left or bottom end, 1 its right or top end.
  Vec2 normalizedPosition() const;
  void SetNormalizedPosition(int axis, float position);

  void OnDragPossible(const PointerEvent&) override { StopMovement(); }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override { dragging_ = false; }
  void OnWheel(float notches) override;
  void Describe(Fields& fields) override;

 private:
  void OnDisable() override;
  void OnLateUpdate() override;
  // Lists that follow the content's position see this frame's.
  int updateOrder() const override { return -1; }

  bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
  Rect ContentBounds() const;
  Vec2 Overshoot(Vec2 shift = {}) const;
  void StopAtEnds();
  void Coast(int axis, float overshoot, float seconds);

  Ref<Node> viewport_;
  Vec2 lastPosition_;
  // Where the finger and the content stood when the drag began.
  Vec2 fingerStart_;
  Vec2 contentStart_;
  bool dragging_ = false;
};

}  // namespace engine
