#pragma once

#include "engine/ui/toggle.h"
#include "framework/common.h"
#include "ui_toolkit/lists/list_element.h"

namespace game {

// The view of one element of a UIScrollList. A tap selects it.
class SelectAbleItem : public Component {
 public:
  using OnChangeDelegate = Handler<const ListElement&>;

  // Raised with the element when the toggle turns on.
  Signal<const ListElement&> OnChange;

  void Initialize(ToggleGroup* group, OnChangeDelegate onChange);

  const ListElement& data() const { return data_; }
  void SetData(ListElement data);
  bool isSelected() const { return isSelected_; }
  void SetIsSelected(bool selected);
  Toggle& toggle() const { return *toggle_; }

 protected:
  virtual void OnInit() {}
  virtual void OnSelectChange() {}
  virtual void OnData() {}

 private:
  void onValueChanged(bool isOn);

  Ref<Toggle> toggle_;
  ListElement data_;
  bool isSelected_ = false;
};

// A view whose elements are all a T.
template <class T>
class SelectAbleItemOf : public SelectAbleItem {
 protected:
  virtual void Show(const T& value) = 0;

 private:
  void OnData() final {
    if (const auto shown = data().template Expect<const T>()) Show(*shown);
  }
};

}  // namespace game
