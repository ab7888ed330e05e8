/*
 * Lays out equal cells along both axes and turns scroll distance into content position and back.
 * OnPropChanged lays out again only when the view, the margins or the shape changed. `offset`,
 * `speed` and PositionAt share one sign convention, so the layouts can count distance forward from
 * the start.
 */
#include "ui_toolkit/lists/fast_list/cell_list.h"

#include "ui_toolkit/lists/list_math.h"

namespace game {

void CellList::InitContent() {
  scrollRect->horizontal = axis_ == 0;
  scrollRect->vertical = axis_ == 1;
  content->pivot = axis_ == 0 ? Vec2{0, 0.5f} : Vec2{0.5f, 1};
  content->SetAnchor(content->pivot);
  content->anchoredPosition = {};
  content->sizeDelta = viewport->size();
}

void CellList::InitItem(ListViewItem& item) {
  item.node().SetAnchor(itemAnchor_);
  item.node().pivot = {0.5f, 0.5f};
  item.node().anchoredPosition = {};
  item.node().sizeDelta = cellSize();
}

void CellList::OnPropChanged() {
  FastListUI::OnPropChanged();
  const Shape wanted = shape();
  rePos_ |= std::exchange(laidOutShape_, wanted) != wanted;
  if (!rePos_) return;
  // -1 matches no count, so this same pass sizes the content again.
  dnum_ = -1;
  for (int axis : {0, 1}) cells_[axis] = CellAxis::LayOut(wanted.rules[axis], viewSize_, padding, axis);
  aligning_ |= wanted.snaps;
}

float CellList::offset() const { return -ReadingDirection(axis_) * content->anchoredPosition[axis_]; }

float CellList::speed() const { return -ReadingDirection(axis_) * scrollRect->velocity[axis_]; }

Vec2 CellList::PositionAt(float offset) const {
  Vec2 position;
  position[axis_] = -ReadingDirection(axis_) * offset;
  return position;
}

bool CellList::SetContentLength(float length) {
  content->sizeDelta = viewSize_;
  content->sizeDelta[axis_] = std::max(length, viewLength());
  return length > viewLength();
}

Vec2 CellList::Anchored(Vec2 fromTopLeft) const {
  // Across the axis the content is as wide as the view: at anchor x 0.5 in a view of 400, a centre
  // at 200 gives 0.
  return Vec2{fromTopLeft.x, -fromTopLeft.y} + viewSize_ * (Vec2{0, 1} - itemAnchor_);
}

}  // namespace game
