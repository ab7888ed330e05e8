/*
 * Fills pages row by row and brings the content to rest on a page edge. `page_` is the page aimed
 * for, set as soon as a turn starts, while the content may still be gliding there. A drag ends in
 * DoAligning, which picks the page; a changed width or page count makes the content jump instead.
 * The label and the dots are written after the pass.
 */
#include "ui_toolkit/lists/fast_list/grid_page.h"

#include <fmt/format.h>

#include "engine/scene/fields.h"
#include "ui_toolkit/lists/list_math.h"

namespace game {
namespace {

constexpr float kFlickSpeed = 500;
constexpr float kTurnSeconds = 0.6f;

}  // namespace

REGISTER_COMPONENT(FastListUI_HGridPage);

CellList::Shape FastListUI_HGridPage::shape() const {
  return {{CellRule{Placing::Spread, cellWidth, gapH}, CellRule{Placing::Spread, cellHeight, gapV}}, true};
}

void FastListUI_HGridPage::OnPropChanged() {
  const float oldWidth = viewLength();
  CellList::OnPropChanged();
  scrollRect->wheelStep = 0;
  // Or the snap would look for the nearest page from where the old width left the content.
  if (viewLength() != oldWidth) JumpToPage();
}

void FastListUI_HGridPage::UpdateVisibleItems() {
  const int oldCount = pageCount_;
  CellList::UpdateVisibleItems();
  // Clamps `page_` to the new count. The pass nested in GoToPage starts from that count, so it
  // does not jump again.
  if (pageCount_ != oldCount) GoToPage(page_, false);
  if (pageInfo) pageInfo->SetText(fmt::format("{}/{}", page_ + 1, pageCount_));
  if (pages) pages->UpdatePage(page_, pageCount_);
}

Vec2 FastListUI_HGridPage::GetItemPos(int idx) const {
  // With 3 columns and 2 rows, index 8 is place 2 on page 1: last column, first row.
  const int place = GetIdxInPage(idx);
  return Anchored({PageOffset(idx / countInPage()) + columns().CenterOf(place % columns().count),
                   rows().CenterOf(place / columns().count)});
}

bool FastListUI_HGridPage::SetContenSize() {
  pageCount_ = std::max(1, DivideRoundingUp(dnum_, countInPage()));
  return SetContentLength(PageOffset(pageCount_));
}

FastListUI::IndexRange FastListUI_HGridPage::GetIdxInView() const {
  // Two pages can be in sight at once. With 6 to a page and 20 elements, a `leftmost` of 1 gives 6
  // to 17, and 3 gives 18 to 19.
  const int leftmost = std::clamp(StepsWithin(offset(), viewLength()), -2, pageCount_);
  return {std::clamp(leftmost * countInPage(), 0, dnum_ - 1),
          std::clamp((leftmost + 2) * countInPage() - 1, 0, dnum_ - 1)};
}

void FastListUI_HGridPage::DoAligning() {
  aligning_ = false;
  // Half a view more rounds to the nearest page: in a view of 600, an offset of 250 is page 0 and
  // 350 is page 1.
  const int nearest = StepsWithin(offset() + viewLength() / 2, viewLength());
  const int flick = speed() > kFlickSpeed ? 1 : speed() < -kFlickSpeed ? -1 : 0;
  // Beyond an end, the speed is that of the spring and not of the finger.
  const bool springing = offset() < 0 || offset() > PageOffset(pageCount_ - 1);
  GoToPage(nearest + (springing ? 0 : flick));
}

void FastListUI_HGridPage::GoToPage(int page, bool tween) {
  EnsureStarted();
  page_ = std::clamp(page, 0, pageCount_ - 1);
  if (tween) return GlideTo(PositionAt(PageOffset(page_)), kTurnSeconds);
  JumpToPage();
  UpdateVisibleItems();
}

void FastListUI_HGridPage::JumpToPage() {
  scrollRect->StopMovement();
  StopGliding();
  content->anchoredPosition = PositionAt(PageOffset(page_));
}

void FastListUI_HGridPage::OnWheel(float notches) {
  // Quick notches add up, because `page_` is already the page being glided to.
  if (notches != 0 && !scrollRect->dragging()) notches < 0 ? NextPage() : PrePage();
}

void FastListUI_HGridPage::Describe(Fields& fields) {
  CellList::Describe(fields);
  fields.Value("cellWidth", cellWidth);
  fields.Value("cellHeight", cellHeight);
  fields.Value("gapH", gapH);
  fields.Value("gapV", gapV);
  fields.OptionalPart("pageInfo", pageInfo);
  fields.OptionalPart("pages", pages);
  fields.Action("NextPage", this, &FastListUI_HGridPage::NextPage);
  fields.Action("PrePage", this, &FastListUI_HGridPage::PrePage);
}

}  // namespace game
