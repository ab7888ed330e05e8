#pragma once

#include <string>

#include "content_builder/core/element.h"
#include "engine/core/math.h"

namespace content {

// Pixels a unit at 1080x1920.
inline constexpr double kDefaultDensity = 1.6875;

struct Picture {
  engine::Vec2 size;
  std::string svg;
  std::string sprite;  // "width height left top right bottom": the size and the slice borders.

  // Reads an expanded <picture>.
  static Picture Read(Element element);
};

}  // namespace content
