#pragma once

#include <map>

#include "engine/ui/scroll_view.h"
#include "ui_toolkit/lists/fast_list/list_view_item.h"
#include "ui_toolkit/lists/fast_list/padding.h"
#include "ui_toolkit/tween/tween_holder.h"

namespace game {

// Shows a list of any length with only as many item views as are in sight; the rest wait in a pool. It goes
// on the node of its scroll view, as one of the layouts in line_lists.h and grid_page.h:
//
//   <ScrollView/>
//   <FastListUI_VList cellHeight="96"/>
//   <node name="viewport" inset="0" clip="true"><node name="content"/></node>
//   <node name="poolRoot" active="false"/>
//   <node name="itemSeed"><WordRow/>...</node>
//
// The public fields, the layouts' included, may change at any time.
class FastListUI : public Component, public DragHandler {
 public:
  Ref<ListViewItem> itemSeed;
  Ref<ScrollView> scrollRect;
  Ref<Node> poolRoot;
  Ref<Node> content;
  Ref<Node> viewport;
  // Shown and hidden by its alpha.
  Ref<Node> scrollbar;
  Padding padding;
  bool useScrollbar = false;
  bool autoHideScrollbar = false;
  // Binds every element once, one a frame, so that its pictures and glyphs are ready when it scrolls in.
  bool preload = true;

  // Takes shared objects as they are and copies of any other values.
  template <std::ranges::input_range Range>
  void SetDataSource(Range&& values) {
    SetDataSource(ToListElements(values));
  }
  void SetDataSource(ListElements elements);
  // May be edited in place: the list follows at the end of the frame.
  ListElements& dataSource() { return dataSource_; }
  int dataCount() const { return static_cast<int>(dataSource_.size()); }
  // Binds the views in use again, for elements that changed without saying so.
  void Refresh();

  // Brings an element into view. Works before the list was ever shown.
  void GoToItem(int idx, bool tween = true);
  void GoToItem(const ListElement& item, bool tween = true);

  // The views in use, by index.
  const std::map<int, Ref<ListViewItem>>& items() const { return items_; }

  void OnBeginDrag(const PointerEvent&) override;
  void OnEndDrag(const PointerEvent&) override;
  void OnWheel(float notches) override;
  void Describe(Fields& fields) override;

 protected:
  // Both ends included.
  struct IndexRange {
    int first = 0;
    int last = -1;
  };

  void EnsureStarted();
  virtual void UpdateVisibleItems();
  // Sets `rePos_` when the layout has changed since the last pass.
  virtual void OnPropChanged();

  virtual void InitContent() = 0;
  virtual void InitItem(ListViewItem& item) = 0;
  virtual Vec2 GetItemPos(int idx) const = 0;
  virtual Vec2 cellSize() const = 0;
  // Sizes the content for `dnum_` elements, and answers whether it is larger than the view.
  virtual bool SetContenSize() = 0;
  // Asked only while there are elements.
  virtual IndexRange GetIdxInView() const = 0;
  // Runs in every pass until it clears `aligning_`.
  virtual void DoAligning() = 0;
  virtual void Reveal(int idx, bool tween) = 0;

  // Animates the content, free of the scroll view's own forces.
  void GlideTo(Vec2 position, float seconds);
  void StopGliding();

  Vec2 viewSize_;
  // The count that the content was sized for; -1 asks for a new sizing.
  int dnum_ = 0;
  bool rePos_ = false;
  bool aligning_ = false;

 private:
  void OnEnable() override { EnsureStarted(); }
  void OnLateUpdate() override { UpdateVisibleItems(); }

  void FitContent();
  void PoolItemsOutside(IndexRange range);
  void PreloadOne();
  // The view of an index, and whether it has only now been assigned to it.
  std::pair<ListViewItem&, bool> GetItem(int idx);
  ListViewItem& TakeSpareItem();
  void DoItem(int idx);

  bool autoHides() const { return useScrollbar && autoHideScrollbar; }
  void UpdateScrollbar();
  void SetScrollbarAlpha(float alpha);
  void FadeScrollbarForDrag(float alpha, float seconds);
  void CheckParts();

  ListElements dataSource_;
  std::map<int, Ref<ListViewItem>> items_;
  TweenHolder goTween_;
  TweenHolder scrollBarTween_;
  Padding laidOutPadding_;
  int preloadIdx_ = 0;
  bool started_ = false;
};

}  // namespace game
