#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace game {

// A short list that refuses duplicates. Do not change it while walking it.
template <class T>
class ListHashSet {
 public:
  int Count() const { return static_cast<int>(list_.size()); }
  decltype(auto) operator[](int index) const { return list_.at(index); }

  // False when an equal item is there already.
  bool Add(T item) {
    if (std::ranges::find(list_, item) != list_.end()) return false;
    list_.push_back(std::move(item));
    return true;
  }
  template <class Range>
  void AddRange(const Range& items) {
    for (const auto& item : items) Add(item);
  }
  // Does not look for duplicates.
  void Set(int index, T item) { list_.at(index) = std::move(item); }

  bool Remove(const T& item) {
    const auto found = std::ranges::find(list_, item);
    if (found == list_.end()) return false;
    list_.erase(found);
    return true;
  }
  void RemoveAt(int index) {
    if (index < 0 || index >= Count()) throw std::out_of_range("ListHashSet::RemoveAt");
    list_.erase(list_.begin() + index);
  }
  void Clear() { list_.clear(); }

  auto begin() const { return list_.begin(); }
  auto end() const { return list_.end(); }

 private:
  std::vector<T> list_;
};

}  // namespace game
