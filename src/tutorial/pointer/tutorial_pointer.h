#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/common.h"
#include "tutorial/pointer/tutorial_point_item.h"

namespace game {

class UIEventListener;

// Points a hand at one registered control, raises it above the blocker so that it alone takes touches, and
// reports the tap on it. One pointing at a time: a new one first ends the one under way.
class TutorialPointer : public Object {
 public:
  static TutorialPointer& Instance() { return Singleton<TutorialPointer>(); }

  Ref<Node> target;
  std::string targetName;
  std::optional<Handler<>> clickCallBack;
  float modal = -1;  // Blocker alpha; below 0 no blocker.
  bool showFinger = true;
  int direction = 1;
  Ref<UIEventListener> uiListener;
  std::unique_ptr<TutorialPointItem> pointItem;

  ~TutorialPointer() override;

  // Points at the control of that name now, or as soon as it is registered as shown.
  void pointTargetByName(std::string name, std::optional<Handler<>> click, float modal, int direction,
                         bool showFinger);
  void hide();
  bool isRunning() const { return static_cast<bool>(target); }

 private:
  void pointTarget(Node& element);
  void onUIRefreshd(const std::string& name, bool shown);
  void onUITouchHandler();
  void onTargetDown();
  void onTargetUp();

  bool waiting_ = false;
  Vec2 pressedAt_;
  bool pressedHere_ = false;
};

}  // namespace game
