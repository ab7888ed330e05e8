#include "ui_toolkit/buttons/only_one_click_button.h"

#include "engine/animation/tweens.h"
#include "engine/scene/fields.h"
#include "framework/windows/ui_manager.h"

namespace game {
namespace {

constexpr float kSharedLockSeconds = 0.2f;

// Owns its own timer, because a click often destroys the button that was clicked.
struct SharedLock : Object {
  bool enable_globle = true;
};

void LockFor(float seconds, Object& owner, bool& enabled) {
  enabled = false;
  Timer(owner, seconds).SetUnscaled().OnComplete([&enabled] { enabled = true; });
}

}  // namespace

REGISTER_COMPONENT(OnlyOneClickButton);

void OnlyOneClickButton::OnPointerDown(const PointerEvent& event) {
  canClick = !UIManager::PreventMultiButtonClick(1);
  if (!canClick) return;
  sound.Play();
  Button::OnPointerDown(event);
}

void OnlyOneClickButton::OnPointerClick(const PointerEvent& event) {
  SharedLock& shared = Singleton<SharedLock>();
  if (!canClick || !enable || !shared.enable_globle) return;
  // Before the listeners, so that one that fails cannot leave every button locked.
  LockFor(enableDealy, *this, enable);
  LockFor(kSharedLockSeconds, shared, shared.enable_globle);
  Button::OnPointerClick(event);
}

void OnlyOneClickButton::OnPause(bool paused) {
  if (!paused) SetHeld(false);
}

void OnlyOneClickButton::Describe(Fields& fields) {
  Button::Describe(fields);
  sound.Describe(fields);
  fields.Value("lable", lable);
  fields.Value("enableDealy", enableDealy);
}

}  // namespace game
