#pragma once

#include <vector>

#include "engine/render/graphic.h"
#include "engine/scene/node.h"

namespace engine {

// A running graphic with all that its ancestors do to it. Drawing and touching read the same list, so what
// looks topmost is topmost.
struct Placement {
  Graphic* graphic;
  Affine toWorld;
  Rect rect;
  Rect clip;
  Sorting sorting;
  size_t treeOrder;
  float alpha;
  bool touchable;

  bool Contains(Vec2 worldPoint) const;
};

// Fills `placements` from back to front.
void PlaceGraphics(const Node& root, std::vector<Placement>& placements);

}  // namespace engine
