#pragma once

#include <cstddef>
#include <vector>

#include "engine/layout/layout.h"
#include "framework/common.h"

namespace game {

// Views are kept from level to level: only the difference in count is made or destroyed.
template <class T>
void TrimViews(std::vector<Ref<T>>& views, size_t count) {
  while (views.size() > count) {
    if (views.back()) views.back()->node().Destroy();
    views.pop_back();
  }
}

template <class T>
void AddViews(std::vector<Ref<T>>& views, size_t count, const Layout& layout, Node& parent) {
  while (views.size() < count) views.emplace_back(layout.Instantiate(parent).template Require<T>());
}

}  // namespace game
