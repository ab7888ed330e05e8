/*
 * Flattens the node tree into the list of graphics to draw. Place walks it depth first, passing
 * each child its parent's transform, rectangle, clip, alpha, sorting and touch state, and
 * PlaceGraphics then puts the list in drawing order.
 */
#include "engine/render/placement.h"

#include <algorithm>

namespace engine {
namespace {

void Place(const Node& node, Placement inherited, const Rect& view, std::vector<Placement>& placements) {
  Placement own = inherited;
  own.toWorld = inherited.toWorld * node.MapInto(inherited.rect);
  own.rect = node.RectIn(inherited.rect);
  own.alpha *= node.alpha;
  own.touchable = node.touchable && (inherited.touchable || node.ignoreParentTouch);
  // A node with its own sorting also escapes its ancestors' clips, back to the whole view.
  if (node.sorting) {
    own.sorting = *node.sorting;
    own.clip = view;
  }

  for (const auto& component : node.components()) {
    own.graphic = component->running() ? dynamic_cast<Graphic*>(component.get()) : nullptr;
    own.treeOrder = placements.size();
    if (own.graphic) placements.push_back(own);
  }
  // Narrowed after the node's own graphics are listed, so it clips the children but not the node
  // itself.
  if (node.clipsChildren) own.clip = own.clip.Intersection(own.toWorld.MapBounds(own.rect));
  for (const Node& child : node.children()) {
    if (child.activeSelf()) Place(child, own, view, placements);
  }
}

}  // namespace

bool Placement::Contains(Vec2 worldPoint) const {
  return toWorld.determinant() != 0 && clip.Contains(worldPoint) &&
         rect.Contains(toWorld.Inverse().Map(worldPoint));
}

void PlaceGraphics(const Node& root, std::vector<Placement>& placements) {
  placements.clear();
  const Rect view = root.rect();
  Place(root, {.clip = view, .alpha = 1, .touchable = true}, view, placements);
  if (!std::ranges::is_sorted(placements, {}, &Placement::sorting)) {
    // Equal sortings fall back on tree order, as this sort is not stable.
    std::ranges::sort(placements, {}, [](const Placement& p) { return std::pair(p.sorting, p.treeOrder); });
  }
}

}  // namespace engine
