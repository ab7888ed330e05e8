/*
 * Creates sprites from encoded pictures, reading the header but leaving the pixels compressed.
 * FromPng takes the logical size and borders from a text note in the file, while FromDownload uses
 * the pixel size and no borders.
 */
#include "engine/render/sprite.h"

#include <atomic>
#include <sstream>
#include <stdexcept>

namespace engine {
namespace {

// Atomic, so sprites made on different threads still get different ids.
std::atomic<uint64_t> lastId = 0;

Vec2 ToVec2(int width, int height) { return {static_cast<float>(width), static_cast<float>(height)}; }

}  // namespace

Sprite::Sprite(std::string encoded, Vec2 size, Insets slice)
    : encoded_(std::move(encoded)), size_(size), slice_(slice), id_(++lastId) {}

SpritePtr Sprite::FromPng(std::string png) {
  const std::optional<PixelSize> pixels = PeekPictureSize(png);
  if (!pixels) throw std::runtime_error("not a picture");

  std::istringstream note{std::string(FindPngText(png, "sprite").value_or(""))};
  Vec2 size;
  Insets slice;
  note >> size.x >> size.y >> slice.left >> slice.top >> slice.right >> slice.bottom;
  // A note of "320 200 10 10 10 10" means 320 by 200 units with borders of 10. Without a positive
  // size there, a pixel counts as a unit.
  if (size.x <= 0 || size.y <= 0) size = ToVec2(pixels->width, pixels->height);
  return std::make_shared<Sprite>(std::move(png), size, slice);
}

SpritePtr Sprite::FromDownload(std::string bytes) {
  // Checked by its structure rather than decoded: the decoding comes off the game's thread when it is drawn.
  const std::optional<PixelSize> pixels = PeekPictureSize(bytes);
  if (!pixels || !PictureIsWhole(bytes)) return nullptr;
  return std::make_shared<Sprite>(std::move(bytes), ToVec2(pixels->width, pixels->height), Insets{});
}

}  // namespace engine
