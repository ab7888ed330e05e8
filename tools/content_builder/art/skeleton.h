#pragma once

#include <vector>

#include "content_builder/core/element.h"
#include "engine/animation/figure.h"

namespace content {

// An expanded <figure> taken apart. Parents come before their children.
struct Skeleton {
  std::vector<engine::Figure::Bone> bones;     // As yet without sprites.
  std::vector<std::vector<Element>> drawings;  // The shapes of each bone.
  std::vector<Element> clips;

  static Skeleton Read(Element figure);
};

}  // namespace content
