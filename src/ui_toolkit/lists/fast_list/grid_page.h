/*
 * Declares a paged grid whose fields feed the layout and whose page turns go through GoToPage. The
 * cells in a page are counted from the axes as last laid out, so page arithmetic needs a layout
 * pass first. Reveal turns an element's index into its page.
 */
#pragma once

#include "engine/ui/label.h"
#include "ui_toolkit/lists/fast_list/cell_list.h"
#include "ui_toolkit/lists/fast_list/page_dots.h"

namespace game {

// A grid cut into pages as wide as the view, which turn sideways.
class FastListUI_HGridPage final : public CellList {
 public:
  float cellWidth = 100;
  float cellHeight = 100;
  float gapH = 4;
  float gapV = 4;
  // Both optional.
  Ref<Label> pageInfo;
  Ref<GridPageView_Page> pages;

  FastListUI_HGridPage() : CellList(0, {0, 1}) {}

  // From 0.
  int page() const { return page_; }
  int pageCount() const { return pageCount_; }
  int countInPage() const { return columns().count * rows().count; }
  int GetIdxInPage(int idx) const { return idx % countInPage(); }

  // Clamps the page, so a step past either end stays on the last or the first.
  void GoToPage(int page, bool tween = true);
  void NextPage() { GoToPage(page_ + 1); }
  void PrePage() { GoToPage(page_ - 1); }

  void OnWheel(float notches) override;
  void Describe(Fields& fields) override;

 private:
  Shape shape() const override;
  void OnPropChanged() override;
  void UpdateVisibleItems() override;
  Vec2 GetItemPos(int idx) const override;
  bool SetContenSize() override;
  IndexRange GetIdxInView() const override;
  void DoAligning() override;
  void Reveal(int idx, bool tween) override { GoToPage(idx / countInPage(), tween); }

  void JumpToPage();
  float PageOffset(int page) const { return viewLength() * static_cast<float>(page); }

  int page_ = 0;
  // At least 1, even for an empty list, which keeps the clamps on `page_` valid.
  int pageCount_ = 1;
};

}  // namespace game
