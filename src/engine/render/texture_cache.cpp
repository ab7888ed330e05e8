#include "engine/render/texture_cache.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int kPageSide = 2048;
constexpr int kLargestPackedSide = 512;
constexpr int kFramesKeptUnseen = 300;
constexpr Pixel kOpaqueWhite{255, 255, 255, 255};
// Pictures this small, in logical units, take well under a millisecond and are decoded at once, up to the
// frame's allowance, so that icons and tiles do not come a frame after their window.
constexpr float kSmallArea = 128 * 128;
constexpr float kAreaDecodedHereAFrame = 4 * kSmallArea;

Pixel Prepared(Pixel pixel, Effect effect) {
  if (effect == Effect::OneColor) pixel.r = pixel.g = pixel.b = 255;
  if (effect == Effect::Grey)
    pixel.r = pixel.g = pixel.b = (pixel.r * 77 + pixel.g * 150 + pixel.b * 29) >> 8;
  const auto premultiply = [&](uint8_t channel) {
    return static_cast<uint8_t>((channel * pixel.a + 127) / 255);
  };
  return {premultiply(pixel.r), premultiply(pixel.g), premultiply(pixel.b), pixel.a};
}

// Nothing for a damaged picture. Runs on the decoder's threads as well.
std::optional<Bitmap> Prepared(const Sprite& sprite, Effect effect) {
  std::optional<Bitmap> bitmap = sprite.Decode();
  if (bitmap)
    for (Pixel& pixel : bitmap->pixels) pixel = Prepared(pixel, effect);
  return bitmap;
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

}  // namespace

void TextureCache::BeginFrame(bool waitForPictures) {
  ++frame_;
  waitForPictures_ = waitForPictures;
  areaDecodedHere_ = 0;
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

TextureCache::Region TextureCache::Of(const Sprite& sprite, Effect effect) {
  const uint64_t key = sprite.id() << 2 | static_cast<uint64_t>(effect);
  if (const auto packed = sprites_.find(key); packed != sprites_.end()) return packed->second;

  auto large = large_.find(key);
  if (large == large_.end()) {
    std::optional<Bitmap> decoded = Decoded(key, sprite, effect);
    if (!decoded) return {};
    Bitmap pixels = std::move(*decoded);
    if (std::max(pixels.width, pixels.height) <= kLargestPackedSide) {
      const Rect inner{{1, pixels.height + 1.f}, {pixels.width + 1.f, 1}};
      return sprites_[key] = Pack(WithBorder(pixels), inner);
    }
    large = large_.emplace(key, Large{{pixels.width, pixels.height}}).first;
    large->second.texture.patches.push_back({0, 0, std::move(pixels)});
  }
  large->second.lastDrawn = frame_;
  return {&large->second.texture, {{0, 1}, {1, 0}}};
}

// Nothing while a worker decodes the picture.
std::optional<Bitmap> TextureCache::Decoded(uint64_t key, const Sprite& sprite, Effect effect) {
  const float area = sprite.size().x * sprite.size().y;
  const bool here =
      waitForPictures_ || (area <= kSmallArea && areaDecodedHere_ + area <= kAreaDecodedHereAFrame);
  std::optional<PictureDecoder::Result> result;
  if (here) {
    areaDecodedHere_ += area;
    result = decoder_.Wait(key);
    if (!result) result = PictureDecoder::Result{Prepared(sprite, effect)};
  } else {
    result = decoder_.Poll(key, [&]() -> PictureDecoder::Job {
      return [copy = std::make_shared<const Sprite>(sprite), effect] { return Prepared(*copy, effect); };
    });
    if (!result) return std::nullopt;
  }
  if (result->pixels) return std::move(result->pixels);
  LogError("a picture is damaged and is left out");
  return Bitmap(1, 1);
}

TextureCache::Region TextureCache::Of(const Glyph& glyph, int pixelsPerEm) {
  const uint64_t key = uint64_t{glyph.id} << 16 | static_cast<uint64_t>(pixelsPerEm);
  if (const auto packed = glyphs_.find(key); packed != glyphs_.end()) return packed->second;
  Font::Raster raster = glyph.font->Rasterize(glyph, pixelsPerEm);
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
