#pragma once

#include <concepts>
#include <memory>
#include <ranges>
#include <typeinfo>
#include <vector>

namespace game {

// Data that can ask its list to show it again. The list clears the flag once it has.
class IListViewItemDataDirtyable {
 public:
  virtual ~IListViewItemDataDirtyable() = default;
  virtual bool dirty() const = 0;
  virtual void SetDirty(bool dirty) = 0;
};

class ListViewItemDataDirtyable : public IListViewItemDataDirtyable {
 public:
  bool dirty() const override { return dirty_; }
  void SetDirty(bool dirty) override { dirty_ = dirty; }

 private:
  bool dirty_ = false;
};

// What one row of a list shows: a shared object of any type, or nothing. Elements are equal when they are the
// very same object.
class ListElement {
 public:
  ListElement() = default;
  template <class T>
  ListElement(std::shared_ptr<T> object) : type_(&typeid(T*)) {
    if constexpr (std::is_polymorphic_v<T> && !std::is_const_v<T>) {
      dirtyable_ = dynamic_cast<IListViewItemDataDirtyable*>(object.get());
    }
    object_ = std::const_pointer_cast<std::remove_const_t<T>>(std::move(object));
  }

  // Shares what is shared already. Any other value becomes a new object.
  template <class T>
  static ListElement From(T value) {
    if constexpr (std::convertible_to<T, ListElement>) {
      return value;
    } else {
      return std::make_shared<T>(std::move(value));
    }
  }

  // Null unless the element was made from a T.
  template <class T>
  std::shared_ptr<T> As() const {
    const bool fits = *type_ == typeid(T*) || *type_ == typeid(std::remove_const_t<T>*);
    return fits ? std::static_pointer_cast<T>(object_) : nullptr;
  }
  // Null for an empty element; throws for one of another type.
  template <class T>
  std::shared_ptr<T> Expect() const {
    std::shared_ptr<T> object = As<T>();
    if (object_ && !object) ThrowWrongType(typeid(T));
    return object;
  }

  bool dirty() const { return dirtyable_ && dirtyable_->dirty(); }
  void ClearDirty() const {
    if (dirtyable_) dirtyable_->SetDirty(false);
  }

  explicit operator bool() const { return object_ != nullptr; }
  bool operator==(const ListElement& other) const { return object_ == other.object_; }

 private:
  [[noreturn]] void ThrowWrongType(const std::type_info& wanted) const;

  std::shared_ptr<void> object_;
  const std::type_info* type_ = &typeid(void);
  IListViewItemDataDirtyable* dirtyable_ = nullptr;
};

using ListElements = std::vector<ListElement>;

template <std::ranges::input_range Range>
ListElements ToListElements(Range&& values) {
  ListElements elements;
  for (auto&& value : values) elements.push_back(ListElement::From(value));
  return elements;
}

// Of the first occurrence, or -1.
int IndexOf(const ListElements& elements, const ListElement& element);

}  // namespace game
