// Which stretch of its elements a UIScrollList shows.
#include "ui_toolkit/lists/list_math.h"
#include "ui_toolkit/lists/scroll_list/ui_scroll_list.h"

namespace game {

// Rows win over columns when a grid sets both. The result is at least 1, as other methods divide
// by it.
int UIScrollList::constraintCount() const {
  const auto* grid = dynamic_cast<GridLayout*>(layoutGroup_.get());
  return grid ? std::max(1, grid->rows > 0 ? grid->rows : grid->columns) : 1;
}

int UIScrollList::dataUnitCount() const { return DivideRoundingUp(dataCount(), constraintCount()); }

int UIScrollList::cacheUnitCount() const { return DivideRoundingUp(cacheCount(), constraintCount()); }

// Splits the length of the units without views between the two ends, so the content keeps its
// length while views are reused. For 100 elements in a column, a step of 110 and 5 in view, 94
// units are missing; a start of 10 pads 1100 before and 9240 after. startIndex_ is also cut back
// to the start of a unit and to the last full window.
void UIScrollList::PadForMissingItems() {
  const int missing = std::max(0, dataUnitCount() - viewItemCount_ - cacheUnitCount());
  const int before = std::min(startIndex_ / constraintCount(), missing);
  startIndex_ = before * constraintCount();
  Insets& padding = layoutGroup_->padding;
  (axis_ == 0 ? padding.left : padding.top) = itemSpace_ * static_cast<float>(before);
  (axis_ == 0 ? padding.right : padding.bottom) = itemSpace_ * static_cast<float>(missing - before);
}

int UIScrollList::StartIndexAt(Vec2 normalizedPosition) const {
  // The vertical position is 1 at the top, so it is turned round. With content of 11000, a view of
  // 500 and a step of 110, y = 0.9 has passed 1050, which is unit 9.
  const float passed = axis_ == 0 ? normalizedPosition.x : 1 - normalizedPosition.y;
  return std::max(0, StepsWithin((contentSpace() - viewSpace()) * passed, itemSpace_)) * constraintCount();
}

void UIScrollList::OnListScroll(Vec2 value) {
  const int start = StartIndexAt(value);
  // Views are bound again only when the start changes, but OnScroll is raised for every move.
  if (std::exchange(startIndex_, start) != start) UpdateView();
  OnScroll.Raise(verticalPosition());
}

void UIScrollList::ShowItemOnTop(const ListElement& data) {
  const int index = IndexOf(data_, data);
  if (index < 0) return;
  SelectItem(data);
  SetScrollIndex(index);
}

void UIScrollList::SetScrollIndex(int index) {
  if (data_.empty() || !scrollRect_) return;
  // The content may have been filled in this very frame.
  layoutGroup_->Arrange();
  const int wanted = std::max(0, index) / constraintCount();
  // The last units cannot reach the top of the view. With 100 units and 5 in view the cap is 95,
  // so a wish for 98 goes to the very end.
  const int unit = std::min(wanted, std::max(0, dataUnitCount() - viewItemCount_));
  const float range = std::max({1.f, viewSpace(), contentSpace() - viewSpace()});
  const float position = unit < wanted ? 1 : std::min(1.f, itemSpace_ * static_cast<float>(unit) / range);
  scrollRect_->SetNormalizedPosition(axis_, axis_ == 0 ? position : 1 - position);
  // A short list stops before that unit, and one that has not moved hears nothing from its scroll view.
  startIndex_ = StartIndexAt(scrollRect_->normalizedPosition());
  UpdateView();
}

}  // namespace game
