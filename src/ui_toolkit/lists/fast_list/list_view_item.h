#pragma once

#include "framework/common.h"
#include "ui_toolkit/lists/list_element.h"

namespace game {

// The view of one element of a FastListUI. It is used over and over for different elements, so SetData must
// refresh all of it. Most views derive from ListViewItemOf.
class ListViewItem : public Component {
 public:
  // An optional part that the view may size or move; its own node belongs to the list.
  Ref<Node> content;

  virtual ListElement data() const = 0;
  virtual void SetData(ListElement data) = 0;

  void Describe(Fields& fields) override;
};

// A view whose elements are all a T:
//
//   class WordRow : public ListViewItemOf<std::string> {
//     void Show(const std::string& word) override { label_->SetText(word); }
//   };
//   list->SetDataSource(words);
template <class T>
class ListViewItemOf : public ListViewItem {
 public:
  ListElement data() const final { return data_; }
  void SetData(ListElement data) final {
    const std::shared_ptr<const T> shown = data.Expect<const T>();
    data_ = std::move(data);
    shown ? Show(*shown) : ShowNothing();
  }

  // Null while the view shows nothing.
  const T* value() const { return data_.As<const T>().get(); }
  // For a view that stands outside any list.
  void SetValue(T value) { SetData(ListElement::From(std::move(value))); }

 protected:
  virtual void Show(const T& value) = 0;
  virtual void ShowNothing() {}

 private:
  ListElement data_;
};

// Stands in while a list's layout is being tried out.
class ListViewItemTest final : public ListViewItem {
 public:
  ListElement data() const override { return {}; }
  void SetData(ListElement) override {}
};

}  // namespace game
