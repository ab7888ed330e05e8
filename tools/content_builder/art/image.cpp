/*
 * Converts between PNG bytes and RGBA pixels with libpng's simplified interface, and finds and
 * cuts out the part of an image that shows. A box from TrimmedBox may reach one pixel past the
 * image; Cropped can still take it, because Get answers transparent pixels there. WithPalette and
 * WithSpriteNote work on encoded bytes, and the note has to be added last, since pngquant strips
 * such chunks.
 */
#include "content_builder/art/image.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <stdexcept>

#include "content_builder/core/process.h"

namespace content {
namespace {

constexpr size_t kPngHeaderSize = 33;  // The signature and the IHDR chunk.

std::string BigEndian(uint32_t number) {
  return {static_cast<char>(number >> 24), static_cast<char>(number >> 16), static_cast<char>(number >> 8),
          static_cast<char>(number)};
}

std::string TextChunk(const std::string& key, std::string_view text) {
  // The checksum covers the chunk type and the data, so both are in the body, but the length
  // counts the data alone. The key "sprite" with a note of 11 bytes makes a body of 22 and a
  // length of 18.
  const std::string body = ("tEXt" + key + '\0').append(text);
  const uint32_t checksum = crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size());
  return BigEndian(body.size() - 4) + body + BigEndian(checksum);
}

void Check(int succeeded, const png_image& png) {
  if (!succeeded) throw std::runtime_error(std::string("PNG: ") + png.message);
}

}  // namespace

PixelBox Image::TrimmedBox() const {
  // The sides start out inverted so that the first visible pixel sets them all; a `right` that is
  // still -1 means there was none.
  int left = width, top = height, right = -1, bottom = -1;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (pixels[y * width + x].a == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = y;
    }
  }
  // One visible pixel at (5, 5) gives a box at (4, 4) of 3 by 3.
  return right < 0 ? PixelBox{} : PixelBox{left - 1, top - 1, right - left + 3, bottom - top + 3};
}

Image Image::Cropped(const PixelBox& box) const {
  Image cropped{box.width, box.height, std::vector<Pixel>(box.width * box.height)};
  for (int y = 0; y < box.height; ++y) {
    for (int x = 0; x < box.width; ++x) cropped.At(x, y) = Get(box.left + x, box.top + y);
  }
  return cropped;
}

Image DecodePng(std::string_view bytes) {
  png_image png{.version = PNG_IMAGE_VERSION};
  Check(png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()), png);
  png.format = PNG_FORMAT_RGBA;
  Image image{static_cast<int>(png.width), static_cast<int>(png.height),
              std::vector<Pixel>(png.width * png.height)};
  // A row stride of 0 tells libpng that the rows are packed without gaps, as Image holds them.
  Check(png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr), png);
  return image;
}

std::string EncodePng(const Image& image) {
  png_image png{.version = PNG_IMAGE_VERSION,
                .width = static_cast<png_uint_32>(image.width),
                .height = static_cast<png_uint_32>(image.height),
                .format = PNG_FORMAT_RGBA};
  // This is an upper bound; writing sets `size` to the length really used, and the string is then
  // cut to it.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
  std::string bytes(size, '\0');
  Check(png_image_write_to_memory(&png, bytes.data(), &size, false, image.pixels.data(), 0, nullptr), png);
  bytes.resize(size);
  bytes.shrink_to_fit();
  return bytes;
}

std::string WithPalette(std::string_view png) {
  // One thread each, since the builder already runs a job on every core.
  return RunProgram({"env", "OMP_NUM_THREADS=1", "pngquant", "--nofs", "--strip", "-"}, png);
}

std::string WithSpriteNote(std::string png, std::string_view note) {
  // IHDR must be the first chunk, so this is the earliest place for another. Input shorter than
  // the header makes insert throw.
  return png.insert(kPngHeaderSize, TextChunk("sprite", note));
}

}  // namespace content
