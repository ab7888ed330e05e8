#pragma once

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <vector>

#include "framework/collections/snapshot.h"

namespace game {

// A list that may be changed while it is being walked. A walk runs over a snapshot, which is only rebuilt
// after a change.
template <class T>
class CachedList {
 public:
  int Count() const { return static_cast<int>(list_.size()); }
  decltype(auto) operator[](int index) const { return list_.at(index); }

  void Set(int index, T item) { Edit().at(index) = std::move(item); }
  void Add(T item) { Edit().push_back(std::move(item)); }
  bool Remove(const T& item) {
    const auto found = std::find(list_.begin(), list_.end(), item);
    if (found == list_.end()) return false;
    Edit().erase(found);
    return true;
  }
  void RemoveAt(int index) {
    if (index < 0 || index >= Count()) throw std::out_of_range("CachedList::RemoveAt");
    Edit().erase(list_.begin() + index);
  }
  template <class Predicate>
  void RemoveIf(Predicate matches) {
    if (std::erase_if(list_, matches) > 0) cache_.reset();
  }
  void Clear() { Edit().clear(); }
  // Equal items end up in no particular order.
  template <class Less>
  void Sort(Less less) {
    std::ranges::sort(Edit(), less);
  }

  Snapshot<T> ToArray() const { return cache_ ? *cache_ : cache_.emplace(list_); }
  auto begin() const { return ToArray().begin(); }
  std::default_sentinel_t end() const { return {}; }

 private:
  std::vector<T>& Edit() {
    cache_.reset();
    return list_;
  }

  std::vector<T> list_;
  mutable std::optional<Snapshot<T>> cache_;
};

}  // namespace game
