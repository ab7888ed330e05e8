/*
 * Wraps an unordered_map and hands out its contents as shared snapshots, built on first request
 * and reused until the next change. Changes go through Edit, which drops both caches before the
 * map is touched. A walk holds the old snapshot, so it still visits three entries even if each is
 * removed on the way.
 */
#pragma once

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include "framework/collections/snapshot.h"

namespace game {

// A map that may be changed while it is being walked; see CachedList. Its order carries no meaning.
template <class K, class V>
class CachedDictionary {
 public:
  using Pair = std::pair<K, V>;

  CachedDictionary() = default;
  explicit CachedDictionary(size_t capacity) { map_.reserve(capacity); }

  int Count() const { return static_cast<int>(map_.size()); }
  // Throws std::out_of_range for a missing key and never inserts one.
  const V& operator[](const K& key) const { return map_.at(key); }
  bool ContainsKey(const K& key) const { return map_.contains(key); }
  bool ContainsValue(const V& value) const {
    return std::ranges::any_of(map_, [&](const auto& entry) { return entry.second == value; });
  }
  // Null for a missing key.
  const V* TryGetValue(const K& key) const {
    // The pointer leads into the live map, not a snapshot: it survives other insertions but
    // dangles once its entry is removed.
    const auto found = map_.find(key);
    return found == map_.end() ? nullptr : &found->second;
  }

  void Set(K key, V value) { Edit().insert_or_assign(std::move(key), std::move(value)); }
  void Add(K key, V value) {
    if (ContainsKey(key)) throw std::invalid_argument("CachedDictionary::Add: the key is taken");
    Set(std::move(key), std::move(value));
  }
  // The key is a copy, so it may come from the very entry being erased. Testing for it first keeps
  // the caches when there is nothing to remove.
  bool Remove(K key) { return ContainsKey(key) && Edit().erase(key) > 0; }
  void Clear() { Edit().clear(); }

  Snapshot<Pair> ToArray() const {
    return cache_ ? *cache_ : cache_.emplace(std::vector<Pair>(map_.begin(), map_.end()));
  }
  Snapshot<V> Values() const {
    if (valueCache_) return *valueCache_;
    std::vector<V> values;
    values.reserve(map_.size());
    for (const auto& entry : map_) values.push_back(entry.second);
    return valueCache_.emplace(std::move(values));
  }
  // The iterator shares ownership of the array, so it outlives the temporary snapshot it came
  // from.
  auto begin() const { return ToArray().begin(); }
  std::default_sentinel_t end() const { return {}; }

 private:
  std::unordered_map<K, V>& Edit() {
    cache_.reset();
    valueCache_.reset();
    return map_;
  }

  std::unordered_map<K, V> map_;
  mutable std::optional<Snapshot<Pair>> cache_;
  mutable std::optional<Snapshot<V>> valueCache_;
};

}  // namespace game
