#pragma once

#include "content_builder/art/image.h"
#include "engine/core/math.h"

namespace content {

struct Stamp {
  const Image* image = nullptr;
  engine::Affine placement;  // From the unit square of the image, y down, to the pixels of the target.
  float alpha = 1;
  bool additive = false;
};

// Draws onto an opaque image, smoothly at any scale.
void Composite(const Stamp& stamp, Image& target);

}  // namespace content
