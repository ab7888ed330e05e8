/*
 * Turns a list of prizes into a window with a row for each, and closes it on the button. Show
 * drops the empty diamonds and hands the list to UIManager, and OnShowAsync takes it out of the
 * arguments again. It copies the row template for each prize, then fits the frame to the number of
 * rows and plays the opening animation.
 */
#include "rewards/preview/preview_reward.h"

#include "engine/scene/fields.h"
#include "engine/scene/instantiate.h"
#include "framework/windows/ui_manager.h"
#include "rewards/preview/preview_reward_item.h"
#include "rewards/preview/preview_rules.h"
#include "ui_toolkit/buttons/only_one_click_button.h"
#include "ui_toolkit/panels/on_show_ani.h"

namespace game {
namespace {

// The frame around the rows: title, margins and the button.
constexpr float kChromeHeight = 300;
constexpr float kRowSpacing = 12;

}  // namespace

REGISTER_COMPONENT(PreviewReward);

void PreviewReward::Show(std::vector<PreviewRewardItemData> rows) {
  preview::DropEmptyDiamonds(rows);
  UIManager::ShowUISync(UIPATH, std::move(rows));
}

void PreviewReward::OnCreate() {
  btnOk->onClick.Add(this, [this] { OnBtnOkClick(); });
}

void PreviewReward::OnDestroy() { btnOk->onClick.RemoveAll(this); }

Task<> PreviewReward::OnShowAsync(std::any args) {
  const auto rows =
      WindowArgument<std::vector<PreviewRewardItemData>>(args).value_or(std::vector<PreviewRewardItemData>{});
  for (const PreviewRewardItemData& row : rows) {
    PreviewRewardItem& item = engine::Instantiate(*itemTemplate, *groupContent);
    item.node().SetActive(true);
    // Not awaited, so a slow icon does not hold up the other rows or the opening.
    item.UpdateInfo(row);
  }
  FitRows(static_cast<int>(rows.size()));
  co_await animation->PlayOnShowAnimation();
}

void PreviewReward::FitRows(int rows) {
  const float rowHeight = itemTemplate->node().size().y;
  // Gaps lie only between rows: 3 rows of height 100 give 300 + 2 * 12 = 324, and 624 with the
  // chrome. The max keeps an empty list from counting a gap of -12.
  const float content = rows * rowHeight + std::max(rows - 1, 0) * kRowSpacing;
  groupAll->SetSize({groupAll->size().x, content + kChromeHeight});
}

Task<> PreviewReward::OnBtnOkClick() {
  // Taken off before the wait, so a second tap during the closing animation cannot start another
  // close.
  btnOk->onClick.RemoveAll(this);
  co_await animation->PlayOnCloseAnimation();
  node().Destroy();
}

void PreviewReward::Describe(Fields& fields) {
  fields.Part("btnOk", btnOk);
  fields.Part("groupContent", groupContent);
  fields.Part("itemTemplate", itemTemplate);
  fields.Part("groupAll", groupAll);
  fields.Sibling("animation", animation);
}

}  // namespace game
