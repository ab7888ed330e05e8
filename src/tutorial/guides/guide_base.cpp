#include "tutorial/guides/guide_base.h"

namespace game {

void GuideBase::HookButton(Button& button, std::function<void()> action) {
  auto slot = std::make_shared<std::optional<Signal<>::Handler>>();
  Ref<Button> target(&button);
  slot->emplace(this, [slot, target, action = std::move(action)] {
    if (!slot->has_value()) return;
    if (Button* hooked = target.get()) hooked->onClick.Remove(**slot);
    slot->reset();
    action();
  });
  button.onClick.Add(**slot);
  clicks_.emplace_back(target, slot);
}

void GuideBase::OnDestroy() {
  for (const auto& [button, slot] : clicks_) {
    if (!slot->has_value()) continue;
    if (Button* hooked = button.get()) hooked->onClick.Remove(**slot);
    slot->reset();
  }
  clicks_.clear();
}

}  // namespace game
