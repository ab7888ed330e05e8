/*
 * Children are searched depth first by FindEx, and from last to first by TopChild, since later
 * ones draw on top.
 */
#include "framework/util/transform_ex.h"

namespace game {

Node* TransformEx::FindEx(Node& node, std::string_view name, bool passActiveFalse) {
  // An inactive match refused here ends the search with null; the children are not tried.
  if (Node* match = node.Find(name)) return passActiveFalse && !match->activeSelf() ? nullptr : match;
  for (Node& child : node.children()) {
    if (passActiveFalse && !child.activeSelf()) continue;
    if (Node* match = FindEx(child, name)) return match;
  }
  return nullptr;
}

Node* TransformEx::TopChild(const Node& node) {
  for (Node& child : node.children() | std::views::reverse) {
    if (child.activeSelf()) return &child;
  }
  return nullptr;
}

}  // namespace game
