#pragma once

#include <algorithm>
#include <iterator>
#include <unordered_map>
#include <vector>

namespace game {

// A map that keeps its keys in the order they came. Do not change it while walking it.
template <class K, class V>
class KeyList {
 public:
  class Iterator {
   public:
    using value_type = V;
    using difference_type = std::ptrdiff_t;

    const V& operator*() const { return list->GetValueAt(index); }
    Iterator& operator++() {
      ++index;
      return *this;
    }
    Iterator operator++(int) { return {list, index++}; }
    bool operator==(const Iterator&) const = default;

    const KeyList* list = nullptr;
    int index = 0;
  };

  KeyList() = default;
  explicit KeyList(size_t capacity) {
    values_.reserve(capacity);
    keys_.reserve(capacity);
  }

  int Count() const { return static_cast<int>(keys_.size()); }
  const V& operator[](const K& key) const { return values_.at(key); }
  const V& GetValueAt(int index) const { return values_.at(keys_.at(index)); }
  bool ContainsKey(const K& key) const { return values_.contains(key); }
  // Null for a missing key.
  const V* TryGetValue(const K& key) const { return ContainsKey(key) ? &values_.at(key) : nullptr; }
  // -1 when no key holds it.
  int IndexOf(const V& value) const {
    const Iterator found = std::ranges::find(*this, value);
    return found == end() ? -1 : found.index;
  }

  // A key that is present keeps its place.
  void Set(K key, V value) {
    if (values_.insert_or_assign(key, std::move(value)).second) keys_.push_back(std::move(key));
  }
  // A key that is present moves to the end.
  void Add(K key, V value) {
    Remove(key);
    Set(std::move(key), std::move(value));
  }
  bool Remove(const K& key) { return values_.erase(key) > 0 && std::erase(keys_, key) > 0; }
  void RemoveAt(int index) { Remove(keys_.at(index)); }
  void Clear() {
    values_.clear();
    keys_.clear();
  }
  // By value; equal ones end up in no particular order.
  template <class Less>
  void Sort(Less less) {
    std::ranges::sort(keys_, less, [this](const K& key) -> const V& { return values_.at(key); });
  }

  std::vector<K> Keys() const { return keys_; }
  std::vector<V> ToList() const { return std::vector<V>(begin(), end()); }
  Iterator begin() const { return {this, 0}; }
  Iterator end() const { return {this, Count()}; }

 private:
  std::unordered_map<K, V> values_;
  std::vector<K> keys_;
};

}  // namespace game
