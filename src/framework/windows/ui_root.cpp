#include "framework/windows/ui_root.h"

#include "engine/scene/fields.h"

namespace game {

REGISTER_COMPONENT(UIRoot);

Ref<UIRoot> UIRoot::instance() { return Singleton<Ref<UIRoot>>(); }

const Node* UIRoot::TopWindow() {
  const Ref<UIRoot> root = instance();
  if (!root || !root->gameUI) return nullptr;
  const Node& windows = *root->gameUI;
  for (int i = windows.childCount() - 1; i >= 0; --i) {
    if (windows.child(i).activeSelf()) return &windows.child(i);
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
