#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/ui/button.h"
#include "framework/common.h"

namespace game {

// What the guides that wait on a control's tap share: a one-shot hook on that control, taken off again when
// the guide goes, so that a guide closed early leaves the control as it found it.
class GuideBase : public Component {
 public:
  // Runs `action` after the button's own action, at its next click only.
  void HookButton(Button& button, std::function<void()> action);

 protected:
  void OnDestroy() override;

 private:
  // The handler reads itself through this to take itself off; emptied once it is done with, which also frees
  // it.
  using Slot = std::shared_ptr<std::optional<Signal<>::Handler>>;

  std::vector<std::pair<Ref<Button>, Slot>> clicks_;
};

}  // namespace game
