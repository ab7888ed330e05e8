#pragma once

#include <utility>

namespace game {

class DictionaryEx {
 public:
  // A missing key counts from 0. Answers the sum.
  template <class Map>
  static int Incr(Map& counts, const typename Map::key_type& key, int amount) {
    return counts[key] += amount;
  }

  // A missing key starts a list. Answers the list.
  template <class Map, class Value>
  static auto& AddList(Map& lists, const typename Map::key_type& key, Value value) {
    auto& list = lists[key];
    list.push_back(std::move(value));
    return list;
  }
};

}  // namespace game
