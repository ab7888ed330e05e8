#pragma once

#include "engine/core/math.h"

namespace engine {

// Where a node's rectangle sits in its parent's. Nothing is cached from these values, so they are simply
// assigned.
struct Transform {
  // The part of the parent's rectangle that this one hangs on, in fractions of it.
  Vec2 anchorMin{0.5, 0.5};
  Vec2 anchorMax{0.5, 0.5};
  // The point of its own rectangle that it is placed by, and turns and scales about.
  Vec2 pivot{0.5, 0.5};
  // The pivot's distance from the anchors.
  Vec2 anchoredPosition;
  // The size beyond what the anchors span; with both anchors together, the size itself.
  Vec2 sizeDelta;
  Vec2 scale{1, 1};
  // Degrees, counter-clockwise.
  float rotation = 0;

  void SetAnchor(Vec2 anchor) { anchorMin = anchorMax = anchor; }
  void SetScale(float uniform) { scale = {uniform, uniform}; }

  // The lower left and upper right corners' distances from their anchors.
  Vec2 offsetMin() const { return anchoredPosition - sizeDelta * pivot; }
  Vec2 offsetMax() const { return offsetMin() + sizeDelta; }
  void SetOffsets(Vec2 min, Vec2 max) {
    sizeDelta = max - min;
    anchoredPosition = min + sizeDelta * pivot;
  }
  // Covers the parent, less the insets.
  void Stretch(Insets insets = {}) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    SetOffsets({insets.left, insets.bottom}, {-insets.right, -insets.top});
  }

  // The rectangle around the pivot, in its own units.
  Rect RectIn(const Rect& parent) const {
    const Vec2 size = parent.size() * (anchorMax - anchorMin) + sizeDelta;
    return {-size * pivot, size - size * pivot};
  }
  Vec2 PositionIn(const Rect& parent) const {
    return parent.At(anchorMin + (anchorMax - anchorMin) * pivot) + anchoredPosition;
  }
  Affine MapInto(const Rect& parent) const { return Affine::From(PositionIn(parent), rotation, scale); }
};

}  // namespace engine
