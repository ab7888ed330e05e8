/*
 * Hooks an action to a button for one click. The handler and clicks_ share a slot that holds the
 * handler itself; whichever comes first, the click or OnDestroy, takes it off the button and
 * empties the slot.
 */
#include "tutorial/guides/guide_base.h"

#include <optional>

namespace game {

void GuideBase::HookButton(Button& button, std::function<void()> action) {
  auto slot = std::make_shared<std::optional<Signal<>::Handler>>();
  Ref<Button> target(&button);
  const Signal<>::Handler& handler = slot->emplace(this, [slot, target, action = std::move(action)] {
    std::optional<Signal<>::Handler>& held = *slot;
    // Empty once the hook has run or the guide has gone, so the action cannot run twice.
    if (!held) return;
    if (Button* hooked = target.get()) hooked->onClick.Remove(*held);
    // The handler owns the slot that holds it; emptying the slot breaks that circle.
    held.reset();
    action();
  });
  button.onClick.Add(handler);
  clicks_.emplace_back(target, slot);
}

void GuideBase::OnDestroy() {
  for (const auto& [button, slot] : clicks_) {
    std::optional<Signal<>::Handler>& held = *slot;
    if (!held) continue;
    if (Button* hooked = button.get()) hooked->onClick.Remove(*held);
    held.reset();
  }
  clicks_.clear();
}

}  // namespace game
