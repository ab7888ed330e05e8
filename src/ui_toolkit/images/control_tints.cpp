#include "ui_toolkit/images/control_tints.h"

#include "engine/scene/component_registry.h"
#include "engine/ui/selectable.h"

namespace game {

REGISTER_COMPONENT(UIColor);
REGISTER_COMPONENT(UIGray);

void UIColor::OnEnable() {
  // A button that its own click has hidden still wears the pressed tint below.
  if (old_ != kWhite) old_.reset();
}

void UIColor::OnLateUpdate() {
  const Graphic* own = node().Get<Graphic>();
  if (!own || own->tint == old_) return;
  old_ = own->tint;
  for (Graphic* graphic : node().GetAllInChildren<Graphic>(Among::All)) graphic->tint = *old_;
}

void UIGray::OnUpdate() {
  const Selectable* ui = node().Get<Selectable>();
  if (!ui || ui->interactable() == old_) return;
  old_ = ui->interactable();
  for (Graphic* graphic : node().GetAllInChildren<Graphic>(Among::All)) {
    graphic->effect = *old_ ? Effect::None : Effect::Grey;
  }
}

}  // namespace game
