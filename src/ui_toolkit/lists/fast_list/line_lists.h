#pragma once

#include "ui_toolkit/lists/fast_list/cell_list.h"

namespace game {

// Scrolls line by line. A line is a row or a column of one or more cells.
class LineList : public CellList {
 public:
  // Comes to rest on a line's edge after a drag.
  bool alignToItem = false;

  void Describe(Fields& fields) override;

 protected:
  using CellList::CellList;

  // The rule for the scrolling axis.
  static CellRule Lines(float length, float gap, bool distributed) {
    return {distributed ? Placing::EvenSlots : Placing::Running, length, gap};
  }

 private:
  Vec2 GetItemPos(int idx) const override;
  bool SetContenSize() override;
  IndexRange GetIdxInView() const override;
  void DoAligning() override;
  void Reveal(int idx, bool tween) override;

  const CellAxis& lines() const { return cells_[axis_]; }
  int perLine() const { return cells_[1 - axis_].count; }
  int lineCount() const;
  int LineAt(float distance) const;
  bool inSlots() const { return shape().rules[axis_].placing == Placing::EvenSlots; }
};

// Rows as wide as the view. `distributed` fits a whole number of them into it.
class FastListUI_VList final : public LineList {
 public:
  float cellHeight = 100;
  float gapV = 4;
  bool distributed = false;

  FastListUI_VList() : LineList(1, {0.5f, 1}) {}
  void Describe(Fields& fields) override;

 private:
  Shape shape() const override { return {{CellRule{}, Lines(cellHeight, gapV, distributed)}, alignToItem}; }
};

// Columns as tall as the view.
class FastListUI_HList final : public LineList {
 public:
  float cellWidth = 100;
  float gapH = 4;
  bool distributed = false;

  FastListUI_HList() : LineList(0, {0, 0.5f}) {}
  void Describe(Fields& fields) override;

 private:
  Shape shape() const override { return {{Lines(cellWidth, gapH, distributed), CellRule{}}, alignToItem}; }
};

// Rows of as many cells as fit.
class FastListUI_VGridList final : public LineList {
 public:
  float cellWidth = 100;
  float cellHeight = 100;
  float gapH = 4;
  float gapV = 4;
  bool distributedH = true;
  bool distributedV = false;

  FastListUI_VGridList() : LineList(1, {0, 1}) {}
  void Describe(Fields& fields) override;

 private:
  Shape shape() const override {
    const CellRule across{distributedH ? Placing::Spread : Placing::Packed, cellWidth, gapH};
    return {{across, Lines(cellHeight, gapV, distributedV)}, alignToItem};
  }
};

}  // namespace game
