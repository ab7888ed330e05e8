/*
 * Binds a list of elements to views and keeps one element selected. Data comes in through
 * SetDataProvider, and UpdateView then drops, reuses or adds views so that view i shows element
 * startIndex_ + i. A tap travels from the view's OnChange through ItemSelectCallback to
 * SelectItem, which stores the element and raises OnSelect. The template must be set before views
 * can be made.
 */
#include "ui_toolkit/lists/scroll_list/ui_scroll_list.h"

#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/instantiate.h"
#include "ui_toolkit/lists/list_math.h"

namespace game {

REGISTER_COMPONENT(UIScrollList);

void UIScrollList::OnCreate() {
  toggleGroup_ = node().Get<ToggleGroup>();
  layoutGroup_ = node().GetInChildren<LayoutGroup>();
  if (layoutGroup_) scrollRect_ = node().GetInParents<ScrollView>();
  // Without a scroll view scrollRect_ stays null, and OnStart and UpdateView then return at once.
  if (!scrollRect_) return LogError("scrollRect is null or verticalLayoutGroup is null");

  scrollRect_->decelerationRate = 0.2f;
  axis_ = scrollRect_->vertical ? 1 : 0;
  if (const auto* grid = dynamic_cast<GridLayout*>(layoutGroup_.get())) {
    // A grid knows its step from its cells; a row or column gets it from the template in
    // SetTemplate.
    SetItemSpace((grid->cellSize + grid->spacing)[axis_]);
  }
  LogInfo("ScrollList view: {}, item: {}", viewSpace(), itemSpace_);
}

void UIScrollList::OnStart() {
  if (!scrollRect_) return;
  if (useLoopItems) scrollRect_->onValueChanged.Add(this, &UIScrollList::OnListScroll);
  // With recycled views the selected element may be scrolled out of sight, and then no toggle
  // should be on.
  if (toggleGroup_) toggleGroup_->allowSwitchOff = useLoopItems;
}

void UIScrollList::SetTemplate(SelectAbleItem& itemRender) {
  itemRender_ = itemRender;
  const auto* element = itemRender.node().Get<LayoutElement>();
  const auto* line = dynamic_cast<LinearLayout*>(layoutGroup_.get());
  if (!element || !line)
    return LogError("SetItemRender error:no LayoutElement or subclass of SelectAbleItem");
  const float preferred = element->preferredSize[axis_];
  if (scrollRect_)
    SetItemSpace((preferred >= 0 ? preferred : itemRender.node().size()[axis_]) + std::trunc(line->spacing));
}

void UIScrollList::SetItemSpace(float space) {
  itemSpace_ = std::trunc(space);
  // Rounded up so that a partly visible unit counts: a view of 500 with a step of 110 gives 5. A
  // step of 0 gives 0.
  viewItemCount_ = StepsCovering(viewSpace(), itemSpace_);
}

void UIScrollList::SetDataProvider(ListElements data) {
  data_ = std::move(data);
  if (axis_ == 1) startIndex_ = 0;
  UpdateView();
  // An empty list clears the selection. With autoSelectFirst off, the old selection stays even if
  // the new data lacks it, and selectedIndex() is then -1.
  if (data_.empty() || autoSelectFirst) SetSelectedItem(data_.empty() ? ListElement() : data_.front());
  if (scrollRect_) SetVerticalPosition(1);
}

void UIScrollList::Remove(const ListElement& item) {
  if (!item) return;
  // Works on a copy, since the argument may refer to an element inside data_. The list is refilled
  // and goes back to the top even when nothing was found.
  ListElements rest = data_;
  if (const int index = IndexOf(rest, item); index >= 0) rest.erase(rest.begin() + index);
  SetDataProvider(std::move(rest));
}

void UIScrollList::Destroy() {
  OnSelect.Clear();
  items_.clear();
}

void UIScrollList::UpdateView() {
  if (!scrollRect_) return;
  if (useLoopItems) {
    PadForMissingItems();
  } else {
    startIndex_ = 0;
  }
  if (!itemRender_) return;
  // The remainder in cacheCount() lets the last window end exactly on the last element. With 20
  // elements in 3 columns and 4 rows in view, that is 3 + 2 + 12 = 17 views, and the furthest
  // start is 3.
  const int wanted = useLoopItems ? cacheCount() + viewItemCount_ * constraintCount() : dataCount();
  DropItemsFrom(std::min(wanted, dataCount()));
  const size_t kept = items_.size();
  for (int i = 0; i < wanted && startIndex_ + i < dataCount(); ++i) {
    SelectAbleItem& item = i < std::ssize(items_) ? *items_[i] : AddItem();
    item.node().name = fmt::format("Item_{}", startIndex_ + i);
    item.SetData(data_[startIndex_ + i]);
  }
  MarkSelection(kept);
}

void UIScrollList::DropItemsFrom(int count) {
  for (; std::ssize(items_) > count; items_.pop_back()) {
    if (items_.back()) items_.back()->node().Destroy();
  }
  // Takes out refs that have gone null, so that UpdateView can dereference each one it keeps.
  std::erase_if(items_, [](const Ref<SelectAbleItem>& item) { return !item; });
}

SelectAbleItem& UIScrollList::AddItem() {
  SelectAbleItem& item = *items_.emplace_back(Instantiate(*itemRender_, layoutGroup_->node()));
  item.node().SetActive(true);
  item.Initialize(toggleGroup_.get(), {this, &UIScrollList::ItemSelectCallback});
  return item;
}

void UIScrollList::MarkSelection(size_t itemCount) {
  // By index: marking a view raises OnSelect, whose listeners may change the list.
  for (size_t i = 0; i < std::min(itemCount, items_.size()); ++i) {
    if (items_[i]) items_[i]->SetIsSelected(selectedData_ && items_[i]->data() == selectedData_);
  }
}

// A copy, since a handler may replace the list that holds the element.
void UIScrollList::SelectItem(ListElement renderData) {  // NOLINT(performance-unnecessary-value-param)
  // Stored before the signal, so that listeners already read the new element from selectedItem().
  selectedData_ = renderData;
  OnSelect.Raise(renderData);
}

void UIScrollList::SetSelectedItem(ListElement item) {
  // Selecting the same element again is silent here, whereas SetSelectedIndex announces it each
  // time.
  if (item == selectedData_) return;
  SelectItem(std::move(item));
  UpdateView();
}

void UIScrollList::SetSelectedIndex(int index) {
  if (index < 0 || index >= dataCount()) return;
  SelectItem(data_[index]);
  UpdateView();
}

void UIScrollList::ItemSelectCallback(const ListElement& data) {
  SelectItem(data);
  // Or the tapped view would keep its toggle on for whichever element it shows next.
  MarkSelection(items_.size());
}

void UIScrollList::Describe(Fields& fields) {
  fields.Value("useLoopItems", useLoopItems);
  fields.Value("autoSelectFirst", autoSelectFirst);
}

}  // namespace game
