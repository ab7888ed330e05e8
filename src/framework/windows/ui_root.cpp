#include "framework/windows/ui_root.h"

#include "engine/scene/fields.h"

namespace game {

REGISTER_COMPONENT(UIRoot);

Ref<UIRoot> UIRoot::instance() { return Singleton<Ref<UIRoot>>(); }

void UIRoot::OnCreate() {
  if (DebugLayer) DebugLayer->Destroy();
  Singleton<Ref<UIRoot>>() = this;
}

void UIRoot::Describe(Fields& fields) {
  fields.Part("gameUI", gameUI);
  fields.OptionalPart("DebugLayer", DebugLayer);
}

}  // namespace game
