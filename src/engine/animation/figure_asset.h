#pragma once

#include <memory>
#include <vector>

#include "engine/animation/figure.h"
#include "engine/render/sprite.h"

namespace engine {

// A figure with its pictures loaded.
struct FigureAsset final : Resource {
  static constexpr std::string_view kExtension = ".figure";

  // Throws std::runtime_error when the figure is malformed or a picture is missing.
  explicit FigureAsset(std::string_view json);

  Figure figure;
  // One for each bone; null where it has no drawing.
  std::vector<SpritePtr> sprites;
};

using FigurePtr = std::shared_ptr<const FigureAsset>;

}  // namespace engine
