/*
 * Shows two grids of prizes in a scrolling window until the button closes it. Show filters the
 * second list and passes both to UIManager; OnShowAsync unpacks them, and Refresh has Fill rebuild
 * each grid from the cell template. The cells are in place and the grids sized before the opening
 * animation starts, and the scroll view is held still until that animation ends.
 */
#include "rewards/preview/preview_reward2.h"

#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/scroll_view.h"
#include "framework/windows/ui_manager.h"
#include "rewards/preview/preview_reward_item2.h"
#include "rewards/preview/preview_rules.h"
#include "ui_toolkit/buttons/only_one_click_button.h"
#include "ui_toolkit/panels/on_show_ani.h"

namespace game {

REGISTER_COMPONENT(PreviewReward2);

void PreviewReward2::Show(PreviewReward2Data data) {
  // Only the others are filtered; the wives go through as given.
  preview::DropEmptyDiamonds(data.others);
  UIManager::ShowUI(UIPATH, std::move(data));
}

void PreviewReward2::OnCreate() {
  btnConfirm->onClick.Add(this, [this] { OnBtnConfirmClick(); });
}

void PreviewReward2::OnDestroy() { btnConfirm->onClick.RemoveAll(this); }

Task<> PreviewReward2::OnShowAsync(std::any args) {
  Refresh(WindowArgument<PreviewReward2Data>(args).value_or(PreviewReward2Data{}));
  // Dragging while the grids pop in would leave them out of place.
  scroll->SetEnabled(false);
  co_await animation->PlayOnShowAnimation();
  scroll->SetEnabled(true);
}

void PreviewReward2::Refresh(const PreviewReward2Data& data) {
  Fill(*groupWifes, data.wifes);
  Fill(*groupOthers, data.others);
}

// Replaces the whole content of a grid, so Refresh can be called again with new data without
// adding to the old cells.
void PreviewReward2::Fill(Node& grid, const std::vector<ItemNode>& items) {
  for (Node& old : grid.children()) {
    // Hiding takes the old cell out of view at once, whenever the destruction itself takes effect.
    old.SetActive(false);
    old.Destroy();
  }
  int shown = 0;
  for (const ItemNode& item : items) {
    // CellOf gives null only for a wife with a positive count that the table lacks; the count is
    // then her id, which is why it is logged.
    if (!preview::CellOf(item)) {
      LogWarning("the prize preview leaves out wife {}, whom the table does not know", item.count);
      continue;
    }
    PreviewRewardItem2& cell = engine::Instantiate(*cellTemplate, grid);
    cell.node().SetActive(true);
    cell.UpdateInfo(item);
    ++shown;
  }
  // Sized by the cells made, not by the items given: 5 items with one unknown wife make 4 cells
  // and so one row, not two.
  grid.SetSize({preview::kGridWidth, preview::GridHeight(shown, cellTemplate->node().size().y)});
}

Task<> PreviewReward2::OnBtnConfirmClick() {
  btnConfirm->onClick.RemoveAll(this);
  co_await animation->PlayOnCloseAnimation();
  node().Destroy();
}

void PreviewReward2::Describe(Fields& fields) {
  fields.Part("btnConfirm", btnConfirm);
  fields.Part("groupWifes", groupWifes);
  fields.Part("groupOthers", groupOthers);
  fields.Part("scroll", scroll);
  fields.Part("cellTemplate", cellTemplate);
  fields.Sibling("animation", animation);
}

}  // namespace game
