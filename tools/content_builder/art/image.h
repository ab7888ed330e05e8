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
  // Gives transparent pixels the colour of a neighbour that shows, or smooth scaling would leave a dark
  // fringe.
  void BleedEdges();
};

Image DecodePng(std::string_view png);
// `sprite` becomes the text chunk of that name, which directly follows the header.
std::string EncodePng(const Image& image, std::string_view sprite = "");

}  // namespace content
