/*
 * Opens a help window by its path, plays its show animation, and on the close action runs the
 * closing animation before the window is destroyed.
 */
#include "modes/special/gold_help_panel.h"

#include "engine/scene/fields.h"
#include "framework/windows/ui_manager.h"
#include "ui_toolkit/panels/on_show_ani.h"

namespace game {

REGISTER_COMPONENT(GoldHelpPanel);

Task<> GoldHelpPanel::Show() { co_await UIManager::ShowUI(kPath); }

Task<> GoldHelpPanel::OnShowAsync(std::any) { co_await animation->PlayOnShowAnimation(); }

Task<> GoldHelpPanel::OnCloseClick() { co_await Hide(); }

Task<> GoldHelpPanel::Hide() {
  // Awaited first, since destroying the node earlier would cut the closing animation short.
  co_await animation->PlayOnCloseAnimation();
  node().Destroy();
}

void GoldHelpPanel::Describe(Fields& fields) {
  fields.Sibling("animation", animation);
  fields.Action("OnCloseClick", this, &GoldHelpPanel::OnCloseClick);
}

}  // namespace game
