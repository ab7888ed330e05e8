/*
 * Draws one transformed image onto another by walking the target's pixels and mapping each back
 * into the source. A pixel averages a grid of bilinear samples, gathered as premultiplied light,
 * and is then blended over or added to what is there.
 */
#include "content_builder/preview/compositor.h"

namespace content {
namespace {

using engine::Affine;
using engine::Vec2;

// Per axis, so a pixel takes at most 64 samples.
constexpr int kMaxSamples = 8;

// Premultiplied: colours run to 255 and alpha to 1.
struct Light {
  float r = 0, g = 0, b = 0, a = 0;

  void Add(Pixel pixel, float weight) {
    const float cover = weight * pixel.a / 255;
    *this = {r + pixel.r * cover, g + pixel.g * cover, b + pixel.b * cover, a + cover};
  }
};

void AddSample(const Image& image, Vec2 at, float weight, Light& light) {
  // Samples outside add nothing but still count in the average, which softens the image's edges.
  if (at.x < 0 || at.y < 0 || at.x >= image.width || at.y >= image.height) return;
  // Pixel centres lie at halves: x = 3.5 falls wholly on column 3, and x = 4 half on column 3 and
  // half on column 4.
  const float x = std::clamp(at.x - 0.5f, 0.f, image.width - 1.f);
  const float y = std::clamp(at.y - 0.5f, 0.f, image.height - 1.f);
  const int left = static_cast<int>(x), top = static_cast<int>(y);
  const float across = x - left, down = y - top;
  light.Add(image.Get(left, top), weight * (1 - across) * (1 - down));
  // In the last column across is 0, so the neighbour beyond the edge is asked for but has no
  // weight.
  light.Add(image.Get(left + 1, top), weight * across * (1 - down));
  light.Add(image.Get(left, top + 1), weight * (1 - across) * down);
  light.Add(image.Get(left + 1, top + 1), weight * across * down);
}

// Averages a grid of samples over one pixel of the target.
Light LightAt(const Stamp& stamp, const Affine& toImage, Vec2 pixel, int samples) {
  Light light;
  for (int row = 0; row < samples; ++row) {
    for (int column = 0; column < samples; ++column) {
      const Vec2 at = toImage.Map(pixel + Vec2{column + 0.5f, row + 0.5f} / samples);
      AddSample(*stamp.image, at, stamp.alpha / (samples * samples), light);
    }
  }
  return light;
}

Pixel Blend(Pixel below, const Light& light, bool additive) {
  // The light is already multiplied by its alpha. Over 100, light of 100 with alpha 0.5 gives 100
  // * 0.5 + 100 = 150; additive gives 200.
  const float kept = additive ? 1 : 1 - light.a;
  const auto channel = [&](uint8_t old, float added) {
    return static_cast<uint8_t>(std::clamp(old * kept + added + 0.5f, 0.f, 255.f));
  };
  return {channel(below.r, light.r), channel(below.g, light.g), channel(below.b, light.b), 255};
}

Vec2 SizeOf(const Image& image) {
  return {static_cast<float>(image.width), static_cast<float>(image.height)};
}

}  // namespace

void Composite(const Stamp& stamp, Image& target) {
  // A placement squashed to almost no area has no usable inverse.
  if (stamp.alpha <= 0 || std::abs(stamp.placement.determinant()) < 0.01f) return;
  // Goes from target pixels to the unit square and from there to image pixels.
  const Affine toImage = Affine::From({}, 0, SizeOf(*stamp.image)) * stamp.placement.Inverse();
  const float shrink = std::max(toImage.xAxis.length(), toImage.yAxis.length());
  // One target pixel spans this many image pixels. A shrink of 2.005 takes 2 samples, since the
  // small allowance absorbs rounding errors, and 2.5 takes 3.
  const int samples = static_cast<int>(std::clamp(std::ceil(shrink - 0.01f), 1.f, 1.f * kMaxSamples));
  const engine::Rect box = stamp.placement.MapBounds({{}, {1, 1}}).Intersection({{}, SizeOf(target)});
  // Truncating the start and comparing with the unrounded end takes in pixels that are partly
  // covered.
  for (int y = static_cast<int>(box.min.y); y < box.max.y; ++y) {
    for (int x = static_cast<int>(box.min.x); x < box.max.x; ++x) {
      const Light light = LightAt(stamp, toImage, {static_cast<float>(x), static_cast<float>(y)}, samples);
      target.At(x, y) = Blend(target.At(x, y), light, stamp.additive);
    }
  }
}

}  // namespace content
