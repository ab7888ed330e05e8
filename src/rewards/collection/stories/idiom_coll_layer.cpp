/*
 * Builds one cell for each row of the story table and scrolls the list to the story that the new
 * chips point to. OnShowAsync fills the list before it zooms the content in, while the scroll runs
 * as a routine of its own. UpdateInfo picks its target from the new chips in ChipData, so they
 * have to last until OnClickClose empties them.
 */
#include "rewards/collection/stories/idiom_coll_layer.h"

#include "config/config_mgr.h"
#include "data/red_dot_mgr.h"
#include "engine/animation/tweens.h"
#include "engine/scene/fields.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/scroll_view.h"
#include "rewards/collection/chips/chip_data.h"
#include "rewards/collection/stories/idiom_story_cell.h"
#include "ui_toolkit/effects/zoom_in.h"

namespace game {
namespace {

constexpr float kZoomFrom = 0.6f;

}  // namespace

REGISTER_COMPONENT(IdiomCollLayer);

Task<> IdiomCollLayer::OnShowAsync(std::any /*args*/) {
  UpdateInfo();
  co_await ZoomIn(*content, kZoomFrom);
}

void IdiomCollLayer::UpdateInfo() {
  IdiomStoryCells.clear();
  const auto& newChips = ChipData::Instance().NewGetChipList;
  // Chip ids are the story's sid times ten plus the character's position, so chip 123 aims at
  // story 12. With no new chips the aim is 0.
  const int aim = newChips.empty() ? 0 : *newChips.begin() / 10;
  Ref<IdiomStoryCell> aimed;
  for (const auto& entry : *ConfigMgr::Instance().confStory.Value) {
    IdiomStoryCell& cell = Instantiate(*Template, *ItemFahter);
    cell.node().name = "story_" + std::to_string(entry.first);
    cell.node().SetActive(true);
    // Listeners are added here, once per cell, because the cell's own UpdateInfo runs again on
    // store changes and does not add them.
    cell.AddListener();
    cell.UpdateInfo(entry);
    IdiomStoryCells.emplace_back(cell);
    if (entry.second.sid == aim) aimed = Ref(cell);
  }
  if (aimed) MoveToAimOne(aimed);
}

Routine IdiomCollLayer::MoveToAimOne(Ref<IdiomStoryCell> cell) {
  // Nothing here places the cells, so their positions are read only after these two waits.
  co_await NextFixedStep();
  co_await EndOfFrame();
  // The cell may have gone while the routine waited.
  if (!cell) co_return;
  // A cell at y -600 moves the container to 600; stopping the scroll then keeps leftover speed
  // from carrying it away.
  ItemFahter->anchoredPosition.y = -cell->node().localPosition().y;
  ThisScrollRect->StopMovement();
}

void IdiomCollLayer::OnClickClose() {
  RedDotMgr::Instance().Clear(RedDotType::GetStoryChip);
  ChipData::Instance().CleanNewGotChip();
  node().Destroy();
}

void IdiomCollLayer::Describe(Fields& fields) {
  fields.Part("ThisScrollRect", ThisScrollRect);
  fields.Part("ItemFahter", ItemFahter);
  fields.Part("Template", Template);
  fields.Part("content", content);
  fields.Action("OnClickClose", this, &IdiomCollLayer::OnClickClose);
}

}  // namespace game
