#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace content {

struct Pixel {
  uint8_t r, g, b, a;  // Straight alpha.

  bool operator==(const Pixel&) const = default;
};

struct PixelBox {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// Rows run from top to bottom.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;

  Pixel& At(int x, int y) { return pixels[y * width + x]; }
  // Transparent outside the image.
  Pixel Get(int x, int y) const {
    return x >= 0 && y >= 0 && x < width && y < height ? pixels[y * width + x] : Pixel{};
  }

  // The box around all that shows, with a pixel of margin; of no size if nothing does.
  PixelBox TrimmedBox() const;
  Image Cropped(const PixelBox& box) const;
};

Image DecodePng(std::string_view png);
std::string EncodePng(const Image& image);
// The same picture in 256 colours, at about a third of the size.
std::string WithPalette(std::string_view png);
// Adds the text chunk "sprite" directly after the header.
std::string WithSpriteNote(std::string png, std::string_view note);

}  // namespace content
