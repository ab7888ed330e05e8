/*
 * Shows the goods' name and passes the player's choice back through the callback in the arguments.
 * Opening wires the three buttons, with close counting as cancel; either choice ends in Close,
 * which answers, plays the closing animation and destroys the node.
 */
#include "sandbox/companion/purchase_sheet.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "ui_toolkit/buttons/only_one_click_button.h"
#include "ui_toolkit/panels/on_show_ani.h"
#include "ui_toolkit/text/text_ex.h"

namespace sandbox {

REGISTER_COMPONENT(CompanionPurchaseSheet);

engine::Task<> CompanionPurchaseSheet::OnShowAsync(std::any args) {
  // Arguments of another type leave the defaults: an empty label, and no answer to call.
  if (auto given = game::WindowArgument<PurchaseSheetArgs>(args)) args_ = std::move(*given);
  labelGoods->SetText(args_.goods);
  btnConfirm->onClick.Add(this, &CompanionPurchaseSheet::OnClickConfirm);
  btnCancel->onClick.Add(this, &CompanionPurchaseSheet::OnClickCancel);
  btnClose->onClick.Add(this, &CompanionPurchaseSheet::OnClickCancel);
  co_await animation->PlayOnShowAnimation();
}

// The handlers come off before the animation, so a further click starts no second close. The
// exchange empties the stored answer before calling it, which keeps it to one call.
engine::Task<> CompanionPurchaseSheet::Close(bool confirmed) {
  btnConfirm->onClick.RemoveAll(this);
  btnCancel->onClick.RemoveAll(this);
  btnClose->onClick.RemoveAll(this);
  // Answered before the closing plays, so that a sheet taken down meanwhile has still answered.
  if (auto answer = std::exchange(args_.answer, nullptr)) answer(confirmed);
  co_await animation->PlayOnCloseAnimation();
  node().Destroy();
}

void CompanionPurchaseSheet::Describe(engine::Fields& fields) {
  fields.Part("labelGoods", labelGoods);
  fields.Part("btnConfirm", btnConfirm);
  fields.Part("btnCancel", btnCancel);
  fields.Part("btnClose", btnClose);
  fields.Sibling("animation", animation);
}

}  // namespace sandbox
