#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "content_builder/art/svg.h"
#include "content_builder/core/element.h"

namespace content {

// A figure whose bones are still drawings. Rendering them is left to the caller, who can share the work
// between figures.
class FigureSource {
 public:
  // Reads an expanded <figure>.
  explicit FigureSource(Element element);

  // One SVG document for each bone, on the whole canvas; empty for a bone that draws nothing.
  const std::vector<std::string>& drawings() const { return drawings_; }
  // In figure space.
  engine::Rect canvas() const;
  bool wantsLayout() const { return wantsLayout_; }

  // Shows `sprite` on a bone. It is the part of the bone's rendered drawing that lies in `box`.
  void SetSprite(size_t bone, const std::string& sprite, const PixelBox& box);
  // The text of the .figure file.
  std::string ToJson() const { return json_.dump(); }

 private:
  Viewport viewport_;
  bool wantsLayout_;
  std::vector<std::string> drawings_;
  nlohmann::json json_;
};

}  // namespace content
