#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content_builder/core/element.h"
#include "content_builder/template/library.h"
#include "content_builder/template/scope.h"

namespace content {

// A picture or a figure of a sheet, not yet expanded.
struct Artwork {
  std::string path;  // Below Assets/Res, without an extension.
  const Element* source = nullptr;
  Scope scope;  // The counters of the repeats around it.

  bool isFigure() const { return source->tag == "figure"; }
};

// Every artwork of every sheet, in the order written.
std::vector<Artwork> ListArtworks(const Library& library);

// The artwork with all its braces, conditions, repeats and parts worked out. A figure takes in its rig.
Element Expand(const Library& library, const Artwork& artwork);

// Runs a job for the index of each artwork, in parallel. A fault may lie in a part that many artworks share,
// so the error also names the one that drew it.
void ForEachArtwork(const std::vector<Artwork>& artworks, const std::function<void(size_t)>& job);

}  // namespace content
