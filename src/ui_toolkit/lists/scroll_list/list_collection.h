#pragma once

#include <stdexcept>
#include <vector>

#include "engine/core/signal.h"

namespace game {

// A vector that announces the changes made through the methods below, and no others.
template <class T>
class ListCollection : public std::vector<T> {
 public:
  engine::Signal<const ListCollection&> OnChange;

  void Add(T value) { Insert(std::move(value), static_cast<int>(this->size())); }
  void Insert(T value, int index) {
    if (index < 0 || index > std::ssize(*this)) throw std::out_of_range("no such place in the collection");
    this->insert(this->begin() + index, std::move(value));
    ExcuteChanged();
  }
  void Set(int index, T value) {
    this->at(index) = std::move(value);
    ExcuteChanged();
  }
  void Clear() {
    this->clear();
    ExcuteChanged();
  }
  // Read-only, so that a store cannot slip past Set.
  typename std::vector<T>::const_reference operator[](int index) const { return this->at(index); }

  void ExcuteChanged() const { OnChange.Raise(*this); }
};

}  // namespace game
