/*
 * Ties a toggle to the element on view and passes its turning on to one listener. Initialize must
 * come before SetIsSelected, which uses the toggle found there.
 */
#include "ui_toolkit/lists/scroll_list/select_able_item.h"

namespace game {

void SelectAbleItem::Initialize(ToggleGroup* group, OnChangeDelegate onChange) {
  OnChange.Clear();
  OnChange.Add(std::move(onChange));
  toggle_ = node().GetOrAdd<Toggle>();
  toggle_->showsState = false;
  toggle_->onValueChanged.Add(this, &SelectAbleItem::onValueChanged);
  toggle_->SetGroup(group);
  OnInit();
}

void SelectAbleItem::SetData(ListElement data) {
  data_ = std::move(data);
  OnData();
}

void SelectAbleItem::SetIsSelected(bool selected) {
  // isSelected_ changes before the toggle does, so a listener that marks this view again from
  // within SetIsOn stops here.
  if (std::exchange(isSelected_, selected) == selected) return;
  toggle_->SetIsOn(selected);
  OnSelectChange();
}

void SelectAbleItem::onValueChanged(bool isOn) {
  // A copy, since a listener may bind this view to another element.
  if (isOn) OnChange.Raise(ListElement(data_));
}

}  // namespace game
