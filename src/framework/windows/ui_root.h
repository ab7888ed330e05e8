#pragma once

#include "framework/common.h"
#include "ui_toolkit/touch/disable_touch.h"

namespace game {

// The root of the interface, which comes with the first scene and stays for the whole run.
class UIRoot : public Component {
 public:
  // Empty until the first scene is up.
  static Ref<UIRoot> instance();
  static game::DisableTouch DisableTouch() { return {}; }
  // The last window that is up, passing over those that have hidden themselves to live on, toasts and the
  // spinner; null before the first scene or when none is up.
  static const Node* TopWindow();

  // The parent of every window, toast and message box.
  Ref<Node> gameUI;

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;

  // A debug panel that a developer has left in the scene never reaches the player.
  Ref<Node> DebugLayer;
};

}  // namespace game
