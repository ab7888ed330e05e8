/*
 * Plays the tip's opening, waits for a tap on OK, then closes and destroys the window and raises
 * OnFlowAdState.
 */
#include "puzzle/level/no_next_level_tip_layer.h"

#include "engine/scene/fields.h"
#include "framework/events/game_global.h"
#include "ui_toolkit/buttons/only_one_click_button.h"
#include "ui_toolkit/panels/on_show_ani.h"

namespace game {

REGISTER_COMPONENT(NoNextLevelTipLayer);

Task<> NoNextLevelTipLayer::OnShowAsync(std::any) {
  co_await animation->PlayOnShowAnimation();
  // Only now, so that a tap during the opening does nothing.
  btnOk->onClick.Add(this, &NoNextLevelTipLayer::OnBtnOkClick);
}

Task<> NoNextLevelTipLayer::OnBtnOkClick() {
  // Removed before the closing animation is awaited, so that a second tap cannot start the closing
  // again.
  btnOk->onClick.RemoveAll(this);
  co_await animation->PlayOnCloseAnimation();
  node().Destroy();
  Events().OnFlowAdState.Raise(true);
}

void NoNextLevelTipLayer::Describe(Fields& fields) {
  fields.Part("btnOk", btnOk);
  fields.Sibling("animation", animation);
}

}  // namespace game
