/*
 * Plays a notice's opening animation and answers its two buttons from the OkPara it was shown
 * with.
 */
#include "framework/dialogs/ok_layer.h"

#include "engine/animation/tweens.h"
#include "engine/scene/fields.h"

namespace game {

REGISTER_COMPONENT(OkLayer);

Task<> OkLayer::OnShowAsync(std::any args) {
  // A given OkPara replaces the whole set, including the hideOnOk that came from the layout.
  // Without one, the layout's value stays.
  if (auto given = WindowArgument<OkPara>(args)) para_ = std::move(*given);
  node().SetScale(0);
  co_await ScaleTo(node(), 1, 0.25f).SetEase(Ease::OutBack);
}

void OkLayer::OnClickOK() {
  if (para_.okAction) para_.okAction();
  if (para_.hideOnOk) node().Destroy();
}

void OkLayer::OnClickCancel() {
  if (para_.cancelAction) para_.cancelAction();
  node().Destroy();
}

void OkLayer::Describe(Fields& fields) {
  fields.Value("hideOnOk", para_.hideOnOk);
  fields.Action("OnClickOK", this, &OkLayer::OnClickOK);
  fields.Action("OnClickCancel", this, &OkLayer::OnClickCancel);
}

}  // namespace game
