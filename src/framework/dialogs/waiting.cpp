#include "framework/dialogs/waiting.h"

#include "engine/animation/tweens.h"
#include "engine/scene/fields.h"
#include "framework/windows/ui_manager.h"

namespace game {
namespace {

struct Spinner {
  Ref<Node> curWaiting;
  bool isShowing = false;
};

}  // namespace

REGISTER_COMPONENT(Waiting);

void Waiting::ShowWaiting() {
  Spinner& state = Singleton<Spinner>();
  if (!std::exchange(state.isShowing, true)) state.curWaiting = UIManager::ShowUISync("Common/Waiting");
}

void Waiting::HideWaiting() {
  const Spinner shown = std::exchange(Singleton<Spinner>(), {});
  if (shown.curWaiting) shown.curWaiting->Destroy();
}

void Waiting::OnCreate() {
  // Most replies come at once, and a spinner that flashed for each would be worse than none.
  body->alpha = 0;
  FadeTo(*body, 1, 0.15f).SetDelay(0.15f).SetUnscaled();
  RotateTo(*spinner, -360, 1).SetEase(Ease::Linear).SetLoops(Tween::kForever).SetUnscaled();
}

void Waiting::Describe(Fields& fields) {
  fields.Part("body", body);
  fields.Part("spinner", spinner);
}

}  // namespace game
