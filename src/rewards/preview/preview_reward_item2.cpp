/*
 * Fills one grid cell from what CellOf decides: the name at once, the picture when its load ends,
 * as that task is not awaited.
 */
#include "rewards/preview/preview_reward_item2.h"

#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "rewards/preview/preview_reward_item.h"
#include "rewards/preview/preview_rules.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {

REGISTER_COMPONENT(PreviewRewardItem2);

void PreviewRewardItem2::UpdateInfo(const ItemNode& item) {
  // The fallback cell has an empty name and picture path, so an unknown wife clears the cell.
  const auto cell = preview::CellOf(item).value_or(preview::Cell{});
  labelName->SetText(cell.name);
  ShowPreviewIcon(imgIcon, cell.picture, cell.scale);
}

void PreviewRewardItem2::Describe(Fields& fields) {
  fields.Part("imgIcon", imgIcon);
  fields.Part("labelName", labelName);
}

}  // namespace game
