#pragma once

#include <string_view>

#include "framework/common.h"

namespace game {

class TransformEx {
 public:
  // A child of that name or at that path, or else the same search under each child in turn.
  // `passActiveFalse` refuses an inactive match and skips inactive children, on the first level only.
  static Node* FindEx(Node& node, std::string_view name, bool passActiveFalse = false);

  // The active child that draws over the others.
  static Node* TopChild(const Node& node);

  // Begins with the node itself.
  template <class T>
  static T* GetComponentInParent(const Node& node, bool includeInactive) {
    const Node* first = &node;
    while (first && !includeInactive && !first->activeInHierarchy()) first = first->parent();
    return first ? first->GetInParents<T>() : nullptr;
  }
};

}  // namespace game
