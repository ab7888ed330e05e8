#pragma once

#include <array>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/placement.h"
#include "engine/render/texture_cache.h"

namespace engine {

// Corners run top left, top right, bottom right, bottom left.
struct Quad {
  std::array<Vec2, 4> corners;
  std::array<Color, 4> colors;

  static Quad Of(const Rect& rect, Color color) {
    return {{{{rect.min.x, rect.max.y}, rect.max, {rect.max.x, rect.min.y}, rect.min}},
            {color, color, color, color}};
  }
  Quad Mapped(const Affine& map) const {
    return {{map.Map(corners[0]), map.Map(corners[1]), map.Map(corners[2]), map.Map(corners[3])}, colors};
  }
};

// Turns the scene into a draw list, merging neighbouring quads that share a texture and a clip.
class Painter {
 public:
  static constexpr Rect kWhole{{0, 0}, {1, 1}};

  // The list is valid until the next call. Text is rasterised to be sharp at `pixelsPerUnit`. A frame that
  // does not wait for its pictures leaves out the large new ones until they are decoded.
  const DrawList& Paint(const Node& root, float pixelsPerUnit, bool waitForPictures = true);

  // For Graphic::Draw. The graphic's tint and effect and its ancestors' alpha are applied here.
  // `part` is in fractions of the sprite from its lower left; without a sprite the quad is a plain colour.
  void Draw(const Quad& quad, const Sprite* sprite, const Rect& part = kWhole, bool additive = false);
  // The same with a point of the sprite for each corner.
  void Draw(const Quad& quad, const Sprite* sprite, const std::array<Vec2, 4>& points, bool additive = false);
  void Draw(const Quad& quad, const Glyph& glyph, float fontSize);
  // Whether the last list left out pictures that are still being decoded.
  bool decoding() const { return textures_.decoding(); }

 private:
  void Emit(const Quad& world, TextureCache::Region region, const std::array<Vec2, 4>& points, bool additive);
  bool IsSeen(const Quad& world) const;
  float DensityOf(const Sprite& sprite, const Quad& world, const std::array<Vec2, 4>& points) const;
  Pixel Shade(Color color, bool additive) const;

  TextureCache textures_;
  DrawList list_;
  std::vector<Placement> placements_;
  const Placement* current_ = nullptr;
  float pixelsPerUnit_ = 1;
  float textDensity_ = 1;
};

}  // namespace engine
