/*
 * Places child nodes in rows, columns or grids. Arrange measures the children, lets Pack give them
 * offsets inside a block, resizes its own node if asked, and then aligns the block and positions
 * each child. Nested groups are arranged while the outer one measures, so their fitted sizes are
 * known before it packs them.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>

#include "engine/scene/fields.h"
#include "engine/ui/label.h"

namespace engine {

REGISTER_COMPONENT(LayoutElement);
REGISTER_COMPONENT(RowLayout);
REGISTER_COMPONENT(ColumnLayout);
REGISTER_COMPONENT(GridLayout);

void LayoutElement::Describe(Fields& fields) {
  fields.Value("ignoreLayout", ignoreLayout);
  fields.Value("preferredSize", preferredSize);
}

namespace {

// Decides both which children a group places and whether a nested group leaves its arranging to
// the outer one, so the two uses must agree.
bool Measured(const Node& child) {
  const auto* element = child.Get<LayoutElement>();
  return child.activeSelf() && !child.doomed() && !(element && element->ignoreLayout);
}

}  // namespace

// A group inside another is placed by the outer one's arrangement in the same frame.
void LayoutGroup::OnLateUpdate() {
  const Node* parent = node().parent();
  const auto* outer = parent ? parent->Get<LayoutGroup>() : nullptr;
  if (!outer || !outer->running() || !Measured(node())) Arrange();
}

std::vector<LayoutGroup::Item> LayoutGroup::MeasureChildren() const {
  std::vector<Item> items;
  const Vec2 room = InnerRect().size();
  for (Node& child : node().children()) {
    const auto* element = child.Get<LayoutElement>();
    if (!Measured(child)) continue;
    // The order matters: the given width decides how a label wraps, and fitting changes the size
    // that is read below.
    Constrain(child, room);
    if (auto* label = child.Get<Label>()) label->FitNode();
    if (auto* inner = child.Get<LayoutGroup>(); inner && inner->enabled()) inner->Arrange();

    Vec2 size = child.size();
    for (int axis : {0, 1}) {
      // Each side is replaced on its own: {120, -1} sets the width and keeps the measured height.
      if (element && element->preferredSize[axis] >= 0) size[axis] = element->preferredSize[axis];
    }
    items.push_back({&child, size});
  }
  return items;
}

Rect LayoutGroup::InnerRect() const {
  const Rect rect = node().rect();
  return {rect.min + Vec2{padding.left, padding.bottom}, rect.max - Vec2{padding.right, padding.top}};
}

void LayoutGroup::Arrange() {
  std::vector<Item> items = MeasureChildren();
  const Vec2 block = Pack(items, InnerRect().size());
  node().sizeDelta += (block - InnerRect().size()) * Vec2{fitWidth ? 1.f : 0.f, fitHeight ? 1.f : 0.f};

  const Vec2 anchor = AnchorPoint(alignment);
  // The inner rectangle is read again because the node may just have been resized. For an anchor
  // of (0.5, 0.5), a block of 200 by 100 starts 100 left of the centre and 50 above it.
  const Vec2 topLeft = InnerRect().At(anchor) + block * (Vec2{0, 1} - anchor);
  for (const auto& [child, size, offset] : items) {
    child->SetSize(size);
    // Offsets grow downwards but positions upwards, so this finds the child's lower left corner
    // and then steps to its pivot.
    child->SetLocalPosition(topLeft + Vec2{offset.x, -offset.y - size.y} + size * child->pivot);
  }
}

void LayoutGroup::Describe(Fields& fields) {
  fields.Value("padding", padding);
  DescribeAlignment(fields, "align", alignment);
  fields.Value("fitWidth", fitWidth);
  fields.Value("fitHeight", fitHeight);
}

void LinearLayout::Constrain(Node& child, Vec2 room) const {
  if (stretch) child.sizeDelta[1 - axis_] += (room - child.size())[1 - axis_];
}

Vec2 LinearLayout::Pack(std::vector<Item>& items, Vec2 room) const {
  const int across = 1 - axis_;
  Vec2 block;
  for (Item& item : items) {
    // Set again because a preferredSize may have replaced the side that Constrain stretched.
    if (stretch) item.size[across] = room[across];
    // Sizes of 50 and 30 with a spacing of 10 give offsets 0 and 60 and a block of 90.
    item.offset[axis_] = block[axis_] + (&item == items.data() ? 0 : spacing);
    block[axis_] = item.offset[axis_] + item.size[axis_];
    block[across] = std::max(block[across], item.size[across]);
  }
  const Vec2 anchor = AnchorPoint(alignment);
  const float share = across == 0 ? anchor.x : 1 - anchor.y;
  for (Item& item : items) item.offset[across] = (block[across] - item.size[across]) * share;
  return block;
}

void LinearLayout::Describe(Fields& fields) {
  LayoutGroup::Describe(fields);
  fields.Value("spacing", spacing);
  fields.Value("stretch", stretch);
}

Vec2 GridLayout::Pack(std::vector<Item>& items, Vec2 room) const {
  const Vec2 pitch = cellSize + spacing;
  // The last cell needs no spacing after it, so one is added to the room: (320 + 10) / 110 fits 3
  // cells of 100. The small extra keeps rounding from losing a cell.
  const int fitting = pitch.x > 0 ? static_cast<int>((room.x + spacing.x + 0.001f) / pitch.x) : 1;
  const int perLine = std::max(1, rows > 0 ? rows : columns > 0 ? columns : fitting);
  Rect block;
  for (int i = 0; Item & item : items) {
    const int line = i / perLine;
    const Vec2 cell{static_cast<float>(i++ % perLine), static_cast<float>(line)};
    item.size = cellSize;
    // With 3 rows, item 5 has cell (2, 1), swapped to the second column and third row.
    item.offset = (rows > 0 ? Vec2{cell.y, cell.x} : cell) * pitch;
    block = block.Including(item.offset + cellSize);
  }
  return block.size();
}

void GridLayout::Describe(Fields& fields) {
  LayoutGroup::Describe(fields);
  fields.Value("cellSize", cellSize);
  fields.Value("spacing", spacing);
  fields.Value("columns", columns);
  fields.Value("rows", rows);
}

}  // namespace engine
