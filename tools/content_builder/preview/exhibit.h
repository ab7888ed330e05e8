#pragma once

#include <string>
#include <vector>

#include "content_builder/preview/compositor.h"
#include "content_builder/preview/contact_sheet.h"
#include "content_builder/template/expander.h"

namespace content {

// What one cell of a contact sheet shows. Its stamps are placed in units, y down.
struct Frame {
  std::string label;
  std::string detail;
  engine::Rect bounds;
  std::vector<Stamp> stamps;
};

// An artwork rendered for a contact sheet: one frame, or several across a clip.
struct Exhibit {
  std::vector<Image> images;
  std::vector<Frame> frames;  // Their stamps point into `images`.
};

// How many pixels a unit takes when something of this size is fitted into a cell.
float FittedScale(engine::Vec2 size, int cell);

std::vector<Exhibit> RenderExhibits(const Library& library, const std::vector<Artwork>& artworks,
                                    const SheetOptions& options);

}  // namespace content
