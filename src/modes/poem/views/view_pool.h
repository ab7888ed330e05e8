#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/layout/layout.h"
#include "framework/assets/assets_manager.h"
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

// Makes `views` `count` long under `parent`, loading the template only when views must be added. It belongs
// to `owner`, which holds the list.
template <class T>
Task<> MatchViews(Component& owner, std::vector<Ref<T>>* views, int count, std::string templatePath,
                  Ref<Node> parent) {
  (void)owner;
  const auto wanted = static_cast<size_t>(std::max(count, 0));
  TrimViews(*views, wanted);
  if (views->size() >= wanted) co_return;
  const LayoutPtr layout = co_await AssetsManager::LoadAsync<Layout>(std::move(templatePath));
  if (layout && parent) AddViews(*views, wanted, *layout, *parent);
}

}  // namespace game
