#pragma once

#include "engine/input/pointer.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"

namespace engine {

// A control that looks pressed under the finger and can be switched off. Touches reach it through any
// touchable graphic on or below its node.
class Selectable : public Component, public PointerHandler {
 public:
  // False leaves the looks to someone else.
  bool showsState = true;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable);

  void OnPointerDown(const PointerEvent&) override { SetHeld(true); }
  void OnPointerUp(const PointerEvent&) override { SetHeld(false); }
  void Describe(Fields& fields) override;

 protected:
  void OnEnable() override { SetHeld(false); }
  void OnDisable() override { SetHeld(false); }
  void SetHeld(bool held);

 private:
  // Shows the state, by a sprite where it has one and else by a tint. The first graphic on or below the node,
  // unless the layout names another.
  Ref<Graphic> targetGraphic_;
  SpritePtr pressedSprite_;
  SpritePtr disabledSprite_;
  Color pressedTint_{0.85f, 0.85f, 0.85f, 1};
  Color disabledTint_{0.8f, 0.8f, 0.8f, 0.6f};
  // A part, usually the caption, that sinks while the control is held.
  Ref<Node> face_;
  Vec2 pressOffset_{0, -4};
  bool interactable_ = true;
  bool held_ = false;
};

}  // namespace engine
