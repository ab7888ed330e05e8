#include "tutorial/pointer/tutorial_pointer.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "framework/util/ui_event_listener.h"
#include "tutorial/runner/tutorial_manager.h"

namespace game {

TutorialPointer::~TutorialPointer() { pointItem.reset(); }

void TutorialPointer::pointTargetByName(std::string name, std::optional<Handler<>> click, float alpha,
                                        int dir, bool finger) {
  hide();
  targetName = std::move(name);
  clickCallBack = std::move(click);
  modal = alpha;
  direction = dir;
  showFinger = finger;
  // No blocker while the control is awaited: it comes with the hand, which shows only on a control in view.
  LogInfo("pointTargetByName:{}", targetName);
  if (Node* element = TutorialManager::Instance().getUI(targetName)) {
    pointTarget(*element);
    return;
  }
  waiting_ = true;
  TutorialManager::Instance().OnUIRefresh.Add(this, &TutorialPointer::onUIRefreshd);
}

void TutorialPointer::onUIRefreshd(const std::string& name, bool shown) {
  if (!waiting_ || !shown || name != targetName) return;
  if (Node* element = TutorialManager::Instance().getUI(name)) pointTarget(*element);
}

void TutorialPointer::pointTarget(Node& element) {
  LogInfo("pointTarget:{}", targetName);
  if (target.get() == &element) return;
  waiting_ = false;
  TutorialManager::Instance().OnUIRefresh.RemoveAll(this);
  target = Ref(element);
  UIEventListener& listener = UIEventListener::Get(element);
  listener.onRemove.Add(this, &TutorialPointer::hide);
  listener.onClick.Add(this, &TutorialPointer::onUITouchHandler);
  listener.onDown.Add(this, &TutorialPointer::onTargetDown);
  listener.onUp.Add(this, &TutorialPointer::onTargetUp);
  uiListener = Ref(listener);
  pressedHere_ = false;
  pointItem = std::make_unique<TutorialPointItem>(element, modal);
  pointItem->Show();
}

void TutorialPointer::onTargetDown() {
  pressedHere_ = true;
  pressedAt_ = Input::Instance().position();
}

// A control may hide itself in its own tap (a tab that opens its list does), before the click would reach
// this listener; so a release over the control that cannot have been a drag counts as the tap.
void TutorialPointer::onTargetUp() {
  const Input& input = Input::Instance();
  const bool tap = std::exchange(pressedHere_, false) && input.enabled && target &&
                   Input::TapTarget(input.position()) == target.get() &&
                   (input.position() - pressedAt_).length() <= Input::kDragThreshold;
  if (tap) onUITouchHandler();
}

void TutorialPointer::onUITouchHandler() {
  if (!target) return;
  LogInfo("onUITouchHandler suc:{}", targetName);
  std::optional<Handler<>> action = std::move(clickCallBack);
  hide();
  if (action) (*action)();
}

void TutorialPointer::hide() {
  if (UIEventListener* listener = uiListener.get()) {
    listener->onRemove.RemoveAll(this);
    listener->onClick.RemoveAll(this);
    listener->onDown.RemoveAll(this);
    listener->onUp.RemoveAll(this);
  }
  uiListener = {};
  if (pointItem) pointItem->Hide();
  pointItem.reset();
  TutorialManager::Instance().OnUIRefresh.RemoveAll(this);
  waiting_ = false;
  target = {};
  targetName.clear();
  clickCallBack.reset();
  TutorialManager::Instance().unlockStage();
}

}  // namespace game
