/*
 * Builds a frame's DrawList from the scene's placements. Paint sets the densities, begins the
 * texture cache's frame and calls the graphics from back to front. They call back into the Draw
 * overloads, which map a quad to world space, drop it if it lies outside the clip, fetch a texture
 * region and emit four vertices. The overloads, Emit and Shade read the placement through
 * current_, so a quad must be drawn from inside Graphic::Draw.
 */
#include "engine/render/painter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/failure.h"

namespace engine {
namespace {

// Glyphs land between pixels, so they are drawn from a larger raster to stay crisp in a small window.
constexpr float kLeastTextDensity = 1.5f;
constexpr int kLargestGlyph = 400;

std::array<Vec2, 4> CornersOf(const Rect& rect) { return Quad::Of(rect, {}).corners; }

// The shoelace formula, which also holds for rotated quads. Its sign depends on which way the
// corners run, hence the absolute value.
float AreaOf(const std::array<Vec2, 4>& corners) {
  float twice = 0;
  for (size_t i = 0; i < 4; ++i) {
    const Vec2 a = corners[i], b = corners[(i + 1) % 4];
    twice += a.x * b.y - b.x * a.y;
  }
  return std::abs(twice) / 2;
}

bool IsSliced(const Insets& slice) {
  return slice.left > 0 || slice.top > 0 || slice.right > 0 || slice.bottom > 0;
}

}  // namespace

const DrawList& Painter::Paint(const Node& root, float pixelsPerUnit, bool waitForPictures) {
  // In steps, so that dragging the window's edge does not rasterise all text anew each frame.
  pixelsPerUnit_ = pixelsPerUnit;
  // Rounded up to quarters: 1.6 pixels a unit gives 1.75, and so does 1.7, so both use the same
  // glyph rasters.
  textDensity_ = std::max(kLeastTextDensity, std::ceil(pixelsPerUnit * 4) / 4);
  textures_.BeginFrame(waitForPictures);
  list_.view = root.rect();
  list_.vertices.clear();
  list_.batches.clear();

  PlaceGraphics(root, placements_);
  for (const Placement& placement : placements_) {
    // A determinant of zero means the graphic is squashed flat and covers no area.
    if (placement.alpha <= 0 || placement.clip.empty() || placement.toWorld.determinant() == 0) continue;
    current_ = &placement;
    Contain([&] { placement.graphic->Draw(*this, placement.rect); });
  }
  return list_;
}

void Painter::Draw(const Quad& quad, const Sprite* sprite, const Rect& part, bool additive) {
  Draw(quad, sprite, CornersOf(part), additive);
}

void Painter::Draw(const Quad& quad, const Sprite* sprite, const std::array<Vec2, 4>& points, bool additive) {
  const Quad world = quad.Mapped(current_->toWorld);
  if (!IsSeen(world)) return;
  const TextureCache::Region region =
      sprite ? textures_.Of(*sprite, current_->graphic->effect, DensityOf(*sprite, world, points))
             : textures_.White();
  if (region.texture) Emit(world, region, points, additive);
}

// Drawn smaller than its size a picture still gets the screen's density, so that one which grows as it
// appears is not decoded again at every step.
float Painter::DensityOf(const Sprite& sprite, const Quad& world, const std::array<Vec2, 4>& points) const {
  float scale = std::sqrt(std::abs(current_->toWorld.determinant()));
  // The stretched middle of a nine-slice is meant to be drawn larger than its pixels.
  if (!IsSliced(sprite.slice())) {
    // The square root of an area ratio is a scale: a whole 100 by 100 sprite on a 200 by 200 quad
    // covers 10000 of its units with 40000, so it needs twice the density. Points that enclose no
    // area keep the transform's scale.
    const float covered = AreaOf(points) * sprite.size().x * sprite.size().y;
    if (covered > 0) scale = std::sqrt(AreaOf(world.corners) / covered);
  }
  return pixelsPerUnit_ * std::max(1.f, scale);
}

void Painter::Draw(const Quad& quad, const Glyph& glyph, float fontSize) {
  const Quad world = quad.Mapped(current_->toWorld);
  if (!IsSeen(world)) return;
  const int pixelsPerEm =
      std::clamp(static_cast<int>(std::lround(fontSize * textDensity_)), 1, kLargestGlyph);
  const TextureCache::Region region = textures_.Of(glyph, pixelsPerEm);
  if (region.texture) Emit(world, region, CornersOf(kWhole), false);
}

bool Painter::IsSeen(const Quad& world) const {
  // Tests the bounding box, so a rotated quad near the clip's corner may be kept though none of it
  // shows; the clip still travels with its batch.
  Rect bounds{world.corners[0], world.corners[0]};
  for (Vec2 corner : world.corners) bounds = bounds.Including(corner);
  return !bounds.Intersection(current_->clip).empty();
}

void Painter::Emit(const Quad& world, TextureCache::Region region, const std::array<Vec2, 4>& points,
                   bool additive) {
  auto& batches = list_.batches;
  // Only the last batch may grow. Joining an earlier one would draw the quad beneath whatever came
  // between.
  if (batches.empty() || batches.back().texture != region.texture || batches.back().clip != current_->clip) {
    batches.push_back({region.texture, current_->clip, static_cast<int>(list_.vertices.size()), 0});
  }
  for (size_t i = 0; i < 4; ++i) {
    list_.vertices.push_back({world.corners[i], Shade(world.colors[i], additive), region.uv.At(points[i])});
  }
  batches.back().vertexCount += 4;
}

Pixel Painter::Shade(Color color, bool additive) const {
  const Graphic& graphic = *current_->graphic;
  color = color * graphic.tint;
  // The sum is worked out before any channel is assigned. Its weights add up to 1, so white stays
  // white.
  if (graphic.effect == Effect::Grey)
    color.r = color.g = color.b = color.r * 0.3f + color.g * 0.59f + color.b * 0.11f;
  const float alpha = std::clamp(color.a * current_->alpha, 0.f, 1.f);
  const auto byte = [&](float channel) {
    return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.f, 1.f) * alpha * 255));
  };
  // Zero alpha leaves what lies behind at full strength under premultiplied blending, so the
  // colour adds to it. White at half alpha gives 128 in all four channels when covering, and 128,
  // 128, 128, 0 when additive.
  return {byte(color.r), byte(color.g), byte(color.b), byte(additive || graphic.additive ? 0 : 1)};
}

}  // namespace engine
