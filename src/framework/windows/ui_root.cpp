#include "framework/windows/ui_root.h"

#include "engine/scene/fields.h"
#include "framework/dialogs/info_box.h"
#include "framework/dialogs/waiting.h"

namespace game {
namespace {

// Toasts and the spinner come and go over whatever window is up, and stand for none.
bool IsWindowUp(const Node& node) {
  return node.activeSelf() && !node.Get<InfoBox>() && !node.Get<Waiting>();
}

}  // namespace

REGISTER_COMPONENT(UIRoot);

Ref<UIRoot> UIRoot::instance() { return Singleton<Ref<UIRoot>>(); }

const Node* UIRoot::TopWindow() {
  const Ref<UIRoot> root = instance();
  if (!root || !root->gameUI) return nullptr;
  const Node& windows = *root->gameUI;
  for (int i = windows.childCount() - 1; i >= 0; --i) {
    if (IsWindowUp(windows.child(i))) return &windows.child(i);
  }
  return nullptr;
}

void UIRoot::OnCreate() {
  if (DebugLayer) DebugLayer->Destroy();
  Singleton<Ref<UIRoot>>() = this;
}

void UIRoot::Describe(Fields& fields) {
  fields.Part("gameUI", gameUI);
  fields.OptionalPart("DebugLayer", DebugLayer);
}

}  // namespace game
