#pragma once

#include <vector>

#include "engine/core/current.h"
#include "engine/input/pointer.h"
#include "engine/scene/node.h"

namespace engine {

class Graphic;

// The one finger. The window or a test reports what it does; the scene hears of it at the start of the next
// frame.
class Input : public Current<Input> {
 public:
  // Moving this far hands the press to a drag handler, which cancels the click.
  static constexpr float kDragThreshold = 10;
  // With nothing to drag, a hasty tap may slip this far and still count.
  static constexpr float kSlipThreshold = 40;

  // While false, no touch reaches the scene.
  bool enabled = true;

  void Press(Vec2 world) { queue_.push_back({Kind::Press, world}); }
  void Move(Vec2 world) { queue_.push_back({Kind::Move, world}); }
  void Release(Vec2 world) { queue_.push_back({Kind::Release, world}); }
  void Wheel(Vec2 world, float notches) { queue_.push_back({Kind::Wheel, world, notches}); }
  // Ends the press under way without a click.
  void Cancel();
  void Dispatch();

  Vec2 position() const { return pointer_.position; }
  bool pressed() const { return pressed_; }

  // The touchable graphics under a point, front first.
  static std::vector<Graphic*> HitAll(Vec2 world);
  // The node that a tap there would go to, if any.
  static Node* TapTarget(Vec2 world);

 private:
  enum class Kind { Press, Move, Release, Wheel };
  struct Event {
    Kind kind;
    Vec2 position;
    float notches;
  };

  void Handle(const Event& event);
  void OnPress();
  void OnMove();
  void OnRelease();
  void Hover(Node* node);
  void LetGoOfTapTarget();

  std::vector<Event> queue_;
  PointerEvent pointer_;
  Ref<Node> tapTarget_;
  Ref<Node> dragTarget_;
  Ref<Node> hovered_;
  bool pressed_ = false;
  bool dragging_ = false;
};

}  // namespace engine
