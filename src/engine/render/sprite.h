#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"
#include "engine/resources/resource.h"

namespace engine {

class Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

// A picture. It stays compressed until it is drawn, so loading one is cheap and a test never decodes it.
class Sprite final : public Resource {
 public:
  static constexpr std::string_view kExtension = ".png";

  // For built content. Throws std::runtime_error when the header is no PNG's.
  static SpritePtr FromPng(std::string png);
  // For a PNG or JPEG from outside, checked to be whole without decoding it. Null when it is not.
  static SpritePtr FromDownload(std::string bytes);

  Sprite(std::string encoded, Vec2 size, Insets slice);

  // In logical units.
  Vec2 size() const { return size_; }
  // The borders that keep their size when the picture is stretched.
  const Insets& slice() const { return slice_; }
  // Unlike the address, never used again for another sprite.
  uint64_t id() const { return id_; }
  std::optional<Bitmap> Decode() const { return Bitmap::Decode(encoded_); }
  // The pixels that decoding it gives, from its header; its cost goes with these, not with its size.
  std::optional<PixelSize> pixelSize() const { return PeekPictureSize(encoded_); }

 private:
  std::string encoded_;
  Vec2 size_;
  Insets slice_;
  uint64_t id_;
};

}  // namespace engine
