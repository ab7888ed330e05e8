#pragma once

#include <vector>

#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "ui_toolkit/lists/scroll_list/select_able_item.h"

namespace game {

// Fills the layout group on or below its node with a view for each element, one of which is selected. The
// group lies in a scroll view and fits its length to its children.
class UIScrollList : public Component {
 public:
  // Keeps only a screenful of views; the group's padding stands in for the rest.
  bool useLoopItems = false;
  bool autoSelectFirst = true;
  Signal<const ListElement&> OnSelect;
  // With `useLoopItems` only. Raised with verticalPosition().
  Signal<float> OnScroll;

  // The template of the views. In a row or a column its LayoutElement tells their length.
  template <std::derived_from<SelectAbleItem> Item>
    requires(!std::same_as<Item, SelectAbleItem>)
  void SetItemRender(Node& itemRender) {
    SetTemplate(itemRender.Require<Item>());
  }

  // Takes shared objects as they are and copies of any other values. Goes back to the top.
  template <std::ranges::input_range Range>
  void SetDataProvider(Range&& values) {
    SetDataProvider(ToListElements(values));
  }
  void SetDataProvider(ListElements data);
  const ListElements& dataProvider() const { return data_; }
  void Remove(const ListElement& item);
  void UpdateView();
  const std::vector<Ref<SelectAbleItem>>& itemRenders() const { return items_; }
  // Forgets the listeners of OnSelect and the views, whose nodes stay.
  void Destroy();

  const ListElement& selectedItem() const { return selectedData_; }
  void SetSelectedItem(ListElement item);
  // -1 for none.
  int selectedIndex() const { return selectedData_ ? IndexOf(data_, selectedData_) : -1; }
  void SetSelectedIndex(int index);
  // Selects and announces, leaving the views as they are.
  void SelectItem(ListElement renderData);

  void ShowItemOnTop(const ListElement& data);
  void SetScrollIndex(int index);
  void SetScrollIndex(bool top = true) { SetScrollIndex(top ? 0 : dataCount()); }
  // 1 is the top.
  float verticalPosition() const { return std::clamp(scrollRect_->normalizedPosition().y, 0.f, 1.f); }
  void SetVerticalPosition(float position) { scrollRect_->SetNormalizedPosition(1, position); }
  float horizonalPosition() const { return scrollRect_->normalizedPosition().x; }
  void SetHorizonalPosition(float position) { scrollRect_->SetNormalizedPosition(0, position); }

  // A unit is a row, or a column of a list that scrolls sideways; it holds constraintCount() elements.
  int constraintCount() const;
  int dataCount() const { return static_cast<int>(data_.size()); }
  int dataUnitCount() const;
  int cacheCount() const { return constraintCount() + dataCount() % constraintCount(); }
  int cacheUnitCount() const;

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnListScroll(Vec2 value);
  void ItemSelectCallback(const ListElement& data);

  float contentSpace() const { return layoutGroup_->node().size()[axis_]; }
  float viewSpace() const { return scrollRect_->node().size()[axis_]; }
  void SetTemplate(SelectAbleItem& itemRender);
  void SetItemSpace(float space);
  void PadForMissingItems();
  int StartIndexAt(Vec2 normalizedPosition) const;
  void DropItemsFrom(int count);
  SelectAbleItem& AddItem();
  void MarkSelection(size_t itemCount);

  Ref<ScrollView> scrollRect_;
  Ref<LayoutGroup> layoutGroup_;
  Ref<ToggleGroup> toggleGroup_;
  Ref<SelectAbleItem> itemRender_;
  std::vector<Ref<SelectAbleItem>> items_;
  ListElements data_;
  ListElement selectedData_;
  int axis_ = 1;
  // A unit's length with its spacing, in whole units of the screen.
  float itemSpace_ = 0;
  int viewItemCount_ = 0;
  // The element that the first view shows.
  int startIndex_ = 0;
};

}  // namespace game
