#include "engine/render/texture_cache.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int kPageSide = 2048;
constexpr int kLargestPackedSide = 512;
constexpr int kFramesKeptUnseen = 300;
constexpr Pixel kOpaqueWhite{255, 255, 255, 255};
// Pictures this small, in logical units and in pixels, take well under a millisecond and are decoded at once,
// up to the frame's allowance, so that icons and tiles do not come a frame after their window.
constexpr float kSmallArea = 128 * 128;
constexpr float kAreaDecodedHereAFrame = 4 * kSmallArea;
// And up to this much of the frame's time, on a slow or busy machine too; the rest go to the workers and come
// a frame or so later.
constexpr std::chrono::microseconds kTimeDecodedHereAFrame(400);
// A window full of new text takes a few frames to rasterise it all, rather than one long frame; the glyphs
// left out come in the next.
constexpr std::chrono::microseconds kTimeRasterizedAFrame(600);
constexpr float kSharpest = std::numeric_limits<float>::infinity();
// Drawn up to this much larger than its pixels, a picture still looks sharp enough.
constexpr float kSoftnessAllowed = 1.2f;
// Densities come in steps, so that a picture drawn a little larger than its size is shrunk once.
constexpr float kDensitySteps = 4;
// Even in the smallest window.
constexpr float kLeastDensity = 0.25f;

Pixel Prepared(Pixel pixel, Effect effect) {
  if (effect == Effect::OneColor) pixel.r = pixel.g = pixel.b = 255;
  if (effect == Effect::Grey)
    pixel.r = pixel.g = pixel.b = (pixel.r * 77 + pixel.g * 150 + pixel.b * 29) >> 8;
  const auto premultiply = [&](uint8_t channel) {
    return static_cast<uint8_t>((channel * pixel.a + 127) / 255);
  };
  return {premultiply(pixel.r), premultiply(pixel.g), premultiply(pixel.b), pixel.a};
}

// Repeats the edge once all round, so that filtering never picks up a neighbour in the atlas.
Bitmap WithBorder(const Bitmap& source) {
  Bitmap result(source.width + 2, source.height + 2);
  for (int y = 0; y < result.height; ++y) {
    for (int x = 0; x < result.width; ++x) {
      result.at(x, y) =
          source.at(std::clamp(x - 1, 0, source.width - 1), std::clamp(y - 1, 0, source.height - 1));
    }
  }
  return result;
}

// A copy small enough for an atlas comes bordered, so that the game's thread does not go over its pixels
// once more.
PictureDecoder::Result Bordered(PictureDecoder::Result result) {
  if (!result.pixels || std::max(result.pixels->width, result.pixels->height) > kLargestPackedSide)
    return result;
  result.pixels = WithBorder(*result.pixels);
  result.bordered = true;
  return result;
}

// At `density` pixels a unit, or the art's own pixels if it has fewer; the copy's density is that which it
// serves: without limit for the art's own pixels. Nothing for a damaged picture. Runs on the decoder's
// threads as well.
PictureDecoder::Result Unbordered(const Sprite& sprite, Effect effect, float density) {
  std::optional<Bitmap> bitmap = sprite.Decode();
  if (!bitmap) return {};
  for (Pixel& pixel : bitmap->pixels) pixel = Prepared(pixel, effect);
  const auto pixels = [&](float units, int art) {
    const float wanted = std::ceil(units * density);
    return wanted >= static_cast<float>(art) ? art : static_cast<int>(wanted);
  };
  const int width = pixels(sprite.size().x, bitmap->width), height = pixels(sprite.size().y, bitmap->height);
  if (width == bitmap->width && height == bitmap->height) return {std::move(bitmap), kSharpest};
  return {Shrunk(*bitmap, width, height), density * kSoftnessAllowed};
}

PictureDecoder::Result Prepared(const Sprite& sprite, Effect effect, float density) {
  return Bordered(Unbordered(sprite, effect, density));
}

}  // namespace

void TextureCache::BeginFrame(bool waitForPictures) {
  ++frame_;
  waitForPictures_ = waitForPictures;
  areaDecodedHere_ = 0;
  timeDecodedHere_ = {};
  timeRasterized_ = {};
  glyphsLeftOut_ = false;
  decoder_.DropUnasked();
  std::erase_if(large_,
                [&](const auto& entry) { return frame_ - entry.second.lastDrawn > kFramesKeptUnseen; });
  if (pages_.size() <= pageLimit_) return;

  // Starting over drops what earlier screens left behind, and costs a stutter.
  if (ScreenNeedsItsPages()) {
    pageLimit_ = pages_.size();
    return;
  }
  pages_.clear();
  dropped_ = std::exchange(sprites_, {});
  glyphs_.clear();
  white_ = {};
  pageLimit_ = kUsualPages;
  lastReset_ = frame_;
}

// It does if it refilled them at once, or soon and mostly with what was dropped, as a scrolling list will.
bool TextureCache::ScreenNeedsItsPages() const {
  const auto returned =
      std::ranges::count_if(sprites_, [&](const auto& entry) { return dropped_.contains(entry.first); });
  const int64_t frames = frame_ - lastReset_;
  return frames == 1 || (frames <= kFramesKeptUnseen && returned * 2 > std::ssize(sprites_));
}

TextureCache::Region TextureCache::Of(const Sprite& sprite, Effect effect, float density) {
  const uint64_t key = sprite.id() << 2 | static_cast<uint64_t>(effect);
  const auto packed = sprites_.find(key);
  if (packed != sprites_.end() && density <= packed->second.density) return packed->second.region;
  auto large = large_.find(key);
  const bool sharpEnough = large != large_.end() && density <= large->second.density;

  if (!sharpEnough) {
    // A copy that turned out too soft gives way to one with room to grow, so that a picture that grows as it
    // appears is decoded only a few times.
    const bool again = packed != sprites_.end() || large != large_.end();
    const float wanted = std::max(kLeastDensity, again ? density * kSoftnessAllowed : density);
    std::optional<PictureDecoder::Result> decoded =
        Decoded(key, sprite, effect, std::ceil(wanted * kDensitySteps) / kDensitySteps);
    if (!decoded) {
      // The soft copy serves while the sharper one is decoded.
      if (packed != sprites_.end()) return packed->second.region;
      if (large == large_.end()) return {};
      large->second.lastDrawn = frame_;
      return {&large->second.texture, {{0, 1}, {1, 0}}};
    }
    if (packed != sprites_.end()) sprites_.erase(packed);
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): Decoded always gives pixels
    Bitmap& pixels = *decoded->pixels;
    if (decoded->bordered) {
      const Rect inner{{1, pixels.height - 1.f}, {pixels.width - 1.f, 1}};
      return (sprites_[key] = {Pack(std::move(pixels), inner), decoded->density}).region;
    }
    // In place, so that what this frame has drawn of it already points at the sharper copy.
    Large made{{pixels.width, pixels.height}, decoded->density, frame_};
    made.texture.patches.push_back({0, 0, std::move(pixels)});
    if (large == large_.end())
      large = large_.emplace(key, std::move(made)).first;
    else
      large->second = std::move(made);
  }
  large->second.lastDrawn = frame_;
  return {&large->second.texture, {{0, 1}, {1, 0}}};
}

// Nothing while a worker decodes the picture; a damaged one comes as a blank pixel.
std::optional<PictureDecoder::Result> TextureCache::Decoded(uint64_t key, const Sprite& sprite, Effect effect,
                                                            float density) {
  // Art drawn for a large screen has more pixels than units, and costs what its pixels cost.
  const std::optional<PixelSize> pixels = sprite.pixelSize();
  const float area =
      std::max(sprite.size().x * sprite.size().y,
               pixels ? static_cast<float>(pixels->width) * static_cast<float>(pixels->height) : 0);
  const bool here =
      waitForPictures_ || (area <= kSmallArea && areaDecodedHere_ + area <= kAreaDecodedHereAFrame &&
                           timeDecodedHere_ < kTimeDecodedHereAFrame);
  std::optional<PictureDecoder::Result> result;
  if (here) {
    const auto start = std::chrono::steady_clock::now();
    areaDecodedHere_ += area;
    result = decoder_.Wait(key);
    // One started for a softer copy does not serve.
    if (!result || result->density < density) result = Prepared(sprite, effect, density);
    timeDecodedHere_ += std::chrono::steady_clock::now() - start;
  } else {
    result = decoder_.Poll(key, [&]() -> PictureDecoder::Job {
      return [copy = std::make_shared<const Sprite>(sprite), effect, density] {
        return Prepared(*copy, effect, density);
      };
    });
    if (!result) return std::nullopt;
  }
  if (result->pixels) return result;
  LogError("a picture is damaged and is left out");
  return Bordered({Bitmap(1, 1), kSharpest});
}

TextureCache::Region TextureCache::Of(const Glyph& glyph, int pixelsPerEm) {
  const uint64_t key = uint64_t{glyph.id} << 16 | static_cast<uint64_t>(pixelsPerEm);
  if (const auto packed = glyphs_.find(key); packed != glyphs_.end()) return packed->second;
  if (!waitForPictures_ && timeRasterized_ >= kTimeRasterizedAFrame) {
    glyphsLeftOut_ = true;
    return {};
  }
  const auto start = std::chrono::steady_clock::now();
  Font::Raster raster = glyph.font->Rasterize(glyph, pixelsPerEm);
  timeRasterized_ += std::chrono::steady_clock::now() - start;
  return glyphs_[key] = Pack(std::move(raster.pixels), raster.box);
}

TextureCache::Region TextureCache::White() {
  if (!white_.texture) white_ = Pack(Bitmap(4, 4, kOpaqueWhite), {{1, 3}, {3, 1}});
  return white_;
}

TextureCache::Region TextureCache::Pack(Bitmap pixels, Rect inner) {
  for (size_t i = 0;; ++i) {
    if (i == pages_.size()) pages_.push_back({{kPageSide, kPageSide}});
    std::optional<Texture::Patch> patch = Reserve(pages_[i], pixels.width, pixels.height);
    if (!patch) continue;

    const Vec2 corner{static_cast<float>(patch->x), static_cast<float>(patch->y)};
    patch->pixels = std::move(pixels);
    pages_[i].texture.patches.push_back(std::move(*patch));
    return {&pages_[i].texture, {(corner + inner.min) / kPageSide, (corner + inner.max) / kPageSide}};
  }
}

std::optional<Texture::Patch> TextureCache::Reserve(Page& page, int width, int height) {
  auto shelf = std::ranges::find_if(page.shelves, [&](const Shelf& candidate) {
    return height <= candidate.height && candidate.height <= height * 3 / 2 + 16 &&
           candidate.used + width <= kPageSide;
  });
  if (shelf == page.shelves.end()) {
    const int y = page.shelves.empty() ? 0 : page.shelves.back().y + page.shelves.back().height;
    const int rounded = (height + 15) / 16 * 16;
    if (y + rounded > kPageSide) return std::nullopt;
    shelf = page.shelves.insert(shelf, {y, rounded, 0});
  }
  shelf->used += width;
  return Texture::Patch{shelf->used - width, shelf->y};
}

}  // namespace engine
