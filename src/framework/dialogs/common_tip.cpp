/*
 * Opens message windows by layout path, with the text travelling as the window's argument.
 * OnShowAsync fits the box to that text and plays the opening animation; OnConfirmClick,
 * registered by name in Describe, closes it.
 */
#include "framework/dialogs/common_tip.h"

#include "engine/scene/fields.h"
#include "framework/windows/ui_manager.h"
#include "ui_toolkit/panels/on_show_ani.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {
namespace {

constexpr float kWidth = 480;

}  // namespace

REGISTER_COMPONENT(CommonTip);
REGISTER_COMPONENT(CommonTip2);

void CommonTip::Show(std::string tip) { UIManager::ShowUI("Common/CommonTip", std::move(tip)); }

void CommonTip2::Show(std::string tip) { UIManager::ShowUI("Common/CommonTip2", std::move(tip)); }

Task<> TipWindow::OnShowAsync(std::any args) {
  labelTip->SetText(WindowArgument<std::string>(args).value_or(""));
  // The text must be set before it is measured. At a text height of 40, CommonTip is 300 high and
  // CommonTip2 340.
  groupAll->SetSize({kWidth, labelTip->PreferredHeight() + heightAroundTip_});
  co_await animation->PlayOnShowAnimation();
}

Task<> TipWindow::OnConfirmClick() {
  co_await animation->PlayOnCloseAnimation();
  // Destroying the node any earlier would cut the closing animation short.
  node().Destroy();
}

void TipWindow::Describe(Fields& fields) {
  fields.Part("groupAll", groupAll);
  fields.Part("labelTip", labelTip);
  fields.Sibling("animation", animation);
  fields.Action("OnConfirmClick", this, &TipWindow::OnConfirmClick);
}

}  // namespace game
