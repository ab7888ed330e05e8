/*
 * Keeps a control's looks in step with its held and interactable flags. Pointer events, enabling,
 * disabling and SetInteractable all go through SetHeld, which moves the face and chooses the
 * sprite and tint.
 */
#include "engine/ui/selectable.h"

#include "engine/scene/fields.h"

namespace engine {

void Selectable::SetInteractable(bool interactable) {
  interactable_ = interactable;
  SetHeld(held_);
}

void Selectable::SetHeld(bool held) {
  if (!showsState) return;
  held &= interactable_;
  // The offset is added and later taken back, so it must apply only on a change; repeated calls
  // would make the face drift.
  if (face_ && held != held_) face_->anchoredPosition += held ? pressOffset_ : -pressOffset_;
  held_ = held;

  if (!targetGraphic_) targetGraphic_ = node().GetInChildren<Graphic>();
  if (!targetGraphic_) return;
  const SpritePtr sprite = held_ ? pressedSprite_ : interactable_ ? nullptr : disabledSprite_;
  if (auto* image = dynamic_cast<Image*>(targetGraphic_.get())) image->overrideSprite = sprite;
  targetGraphic_->tint = sprite ? kWhite : held_ ? pressedTint_ : interactable_ ? kWhite : disabledTint_;
}

void Selectable::Describe(Fields& fields) {
  fields.Value("interactable", interactable_);
  fields.Value("targetGraphic", targetGraphic_);
  fields.Value("pressedSprite", pressedSprite_);
  fields.Value("disabledSprite", disabledSprite_);
  fields.Value("pressedTint", pressedTint_);
  fields.Value("disabledTint", disabledTint_);
  fields.Value("face", face_);
  fields.Value("pressOffset", pressOffset_);
}

}  // namespace engine
