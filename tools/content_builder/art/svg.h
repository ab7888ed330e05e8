#pragma once

#include <map>
#include <string>
#include <vector>

#include "content_builder/art/image.h"
#include "content_builder/core/element.h"
#include "engine/core/math.h"

namespace content {

// The area that a drawing shows, in units with y down, and the pixels that it is drawn on.
struct Viewport {
  engine::Rect area;
  int width = 0;
  int height = 0;

  // Fails for `where` if the area is empty or would need an unreasonable image.
  static Viewport Of(const engine::Rect& area, double density, const Location& where);
};

// The elements of one artwork that have an id.
using IdTable = std::map<std::string, Element>;

IdTable CollectIds(Element& artwork);

// A document that stands alone: what the shapes refer to elsewhere in their artwork is copied in.
// Equal drawings give equal documents, whichever artwork they come from.
std::string WriteSvg(std::vector<Element> shapes, const IdTable& ids, const Viewport& viewport);

Image Rasterize(std::string_view svg, const Location& where);

// Reads the `transform` attribute of an SVG element.
engine::Affine TransformOf(const Element& element);

}  // namespace content
