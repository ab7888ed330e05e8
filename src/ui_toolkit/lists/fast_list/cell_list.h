#pragma once

#include <array>
#include <optional>

#include "ui_toolkit/lists/fast_list/cell_axis.h"
#include "ui_toolkit/lists/fast_list/fast_list_ui.h"

namespace game {

// What every layout shares: equal cells, scrolled along one axis.
class CellList : public FastListUI {
 public:
  // The columns and rows as last laid out.
  const CellAxis& columns() const { return cells_[0]; }
  const CellAxis& rows() const { return cells_[1]; }

 protected:
  struct Shape {
    // For the columns and for the rows.
    std::array<CellRule, 2> rules;
    bool snaps = false;

    bool operator==(const Shape&) const = default;
  };

  CellList(int axis, Vec2 itemAnchor) : axis_(axis), itemAnchor_(itemAnchor) {}

  // From the layout's fields as they are now.
  virtual Shape shape() const = 0;
  void OnPropChanged() override;

  // How far the list has scrolled from its start, how fast it is going on, and the content's place for that.
  float offset() const;
  float speed() const;
  Vec2 PositionAt(float offset) const;
  float viewLength() const { return viewSize_[axis_]; }
  // Never shorter than the view. Answers whether it is longer.
  bool SetContentLength(float length);
  // An item's anchored position, from its centre's distances to the content's left and top edges.
  Vec2 Anchored(Vec2 fromTopLeft) const;

  const int axis_;
  std::array<CellAxis, 2> cells_;

 private:
  void InitContent() override;
  void InitItem(ListViewItem& item) override;
  Vec2 cellSize() const override { return {columns().length, rows().length}; }

  const Vec2 itemAnchor_;
  std::optional<Shape> laidOutShape_;
};

}  // namespace game
