#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Pixel {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 0;

  bool operator==(const Pixel&) const = default;
};

// Pixels in rows from the top.
struct Bitmap {
  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = {})
      : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

  // PNG or JPEG. Nothing for other data, or for a picture of more than 4096 pixels a side.
  static std::optional<Bitmap> Decode(std::string_view bytes);
  std::string EncodePng() const;

  Pixel& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  const Pixel& at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
};

struct PixelSize {
  int width = 0;
  int height = 0;
};

// Each pixel the average of the part of `source` that it covers, for a size no larger than the source's.
// Colours should be premultiplied, so that clear pixels lend nothing to their neighbours.
Bitmap Shrunk(const Bitmap& source, int width, int height);

// Reads the size from the header of a PNG or JPEG, without decoding it.
std::optional<PixelSize> PeekPictureSize(std::string_view bytes);
// Whether a PNG or JPEG is all there and its checksums hold, as a cut-off download's is not; cheap beside
// decoding, though a damaged JPEG's coded data may still fail to decode.
bool PictureIsWhole(std::string_view bytes);
// The text of a PNG's tEXt chunk.
std::optional<std::string_view> FindPngText(std::string_view png, std::string_view keyword);

}  // namespace engine
