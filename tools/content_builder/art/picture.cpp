/*
 * Turns a picture element into its size, its SVG document and the line of numbers that describes
 * it as a sprite.
 */
#include "content_builder/art/picture.h"

#include <algorithm>

#include "content_builder/art/svg.h"

namespace content {

Picture Picture::Read(Element element) {
  const auto size = element.Numbers("size", 2);
  const auto slice = element.Find("slice") ? element.Numbers("slice", 4) : std::vector<float>(4);
  const auto viewport =
      Viewport::Of({{}, {size[0], size[1]}}, element.Number("density", kDefaultDensity), element.where);
  // Opposite borders share a side and must fit it together: at a width of 100, left 60 and right
  // 50 fail.
  if (std::ranges::min(slice) < 0 || slice[0] + slice[2] > size[0] || slice[1] + slice[3] > size[1]) {
    element.where.Fail("the slice borders do not fit the size");
  }
  // Must come before WriteSvg, which is handed the children by move.
  const IdTable ids = CollectIds(element);
  return {.size = viewport.area.size(),
          .svg = WriteSvg(std::move(element.children), ids, viewport),
          .sprite = fmt::format("{} {}", fmt::join(size, " "), fmt::join(slice, " "))};
}

}  // namespace content
