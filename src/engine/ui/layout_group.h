#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "engine/text/text_layout.h"

namespace engine {

// Lets a layout group pass over this node, or keep room for it other than its size.
class LayoutElement : public Component {
 public:
  bool ignoreLayout = false;
  // A negative side means the node's own.
  Vec2 preferredSize{-1, -1};

  void Describe(Fields& fields) override;
};

// Places its node's active children, in every frame before drawing.
class LayoutGroup : public Component {
 public:
  Insets padding;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  // Keeps the node just large enough for its children and the padding.
  bool fitWidth = false;
  bool fitHeight = false;

  // Places the children now, for a caller that needs their positions in this frame.
  void Arrange();
  void Describe(Fields& fields) override;

 protected:
  struct Item {
    Node* node;
    Vec2 size;
    // From the block's top left corner, growing right and down.
    Vec2 offset;
  };

  // Runs before a child is measured, since its height may depend on the width that it is given.
  virtual void Constrain(Node& /*child*/, Vec2 /*room*/) const {}
  // Gives each item its offset, and may change its size. Answers the size of the whole block.
  virtual Vec2 Pack(std::vector<Item>& items, Vec2 room) const = 0;

 private:
  void OnLateUpdate() override;
  // After whatever else changes sizes.
  int updateOrder() const override { return 1; }
  std::vector<Item> MeasureChildren() const;
  Rect InnerRect() const;
};

class LinearLayout : public LayoutGroup {
 public:
  float spacing = 0;
  // Makes the children as tall as a row, or as wide as a column.
  bool stretch = false;

  void Describe(Fields& fields) override;

 protected:
  explicit LinearLayout(int axis) : axis_(axis) {}

 private:
  void Constrain(Node& child, Vec2 room) const override;
  Vec2 Pack(std::vector<Item>& items, Vec2 room) const override;

  int axis_;
};

struct RowLayout final : LinearLayout {
  RowLayout() : LinearLayout(0) {}
};

struct ColumnLayout final : LinearLayout {
  ColumnLayout() : LinearLayout(1) {}
};

// Equal cells, filled row by row; or column by column when `rows` is set.
class GridLayout final : public LayoutGroup {
 public:
  Vec2 cellSize{100, 100};
  Vec2 spacing;
  // With neither set, a row takes as many cells as fit.
  int columns = 0;
  int rows = 0;

  void Describe(Fields& fields) override;

 private:
  Vec2 Pack(std::vector<Item>& items, Vec2 room) const override;
};

}  // namespace engine
