/*
 * Decodes pictures to RGBA, encodes them as PNG, shrinks them, and answers questions about encoded
 * bytes without decoding them. The parsers read through BigEndian, so a header that is cut short
 * yields zeros and fails the size check instead of being read out of bounds. Decode looks at the
 * size in the header before it hands the bytes to SDL_image. Shrunk treats the axes separately:
 * Spans gives the weights for columns and rows, source rows are narrowed first, and the narrowed
 * rows are then summed.
 */
#include "engine/render/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1A\n";
constexpr std::string_view kJpegSignature = "\xFF\xD8";
constexpr uint32_t kLargestSide = 4096;

// Zero beyond the end.
uint32_t BigEndian(std::string_view bytes, size_t at, size_t length) {
  if (at + length > bytes.size()) return 0;
  uint32_t value = 0;
  for (char byte : bytes.substr(at, length)) value = value << 8 | static_cast<uint8_t>(byte);
  return value;
}

std::optional<PixelSize> Checked(uint32_t width, uint32_t height) {
  // A side of exactly 4096 passes. The test is made on unsigned values, before the casts, so a
  // huge width cannot turn into a negative int.
  if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide) return std::nullopt;
  return PixelSize{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<PixelSize> PeekJpegSize(std::string_view jpeg) {
  // Starts after the two-byte start marker. A segment's length counts its own two bytes but not
  // its marker, so a length of 16 at offset 2 leads to offset 20. Running out of bytes reads as
  // zero, which ends the loop.
  for (size_t at = 2; BigEndian(jpeg, at, 1) == 0xFF; at += 2 + BigEndian(jpeg, at + 2, 2)) {
    const uint32_t marker = BigEndian(jpeg, at + 1, 1);
    const bool startsFrame = marker >= 0xC0 && marker <= 0xC2;
    // A frame header holds a marker, a length and a precision byte, then the height before the
    // width.
    if (startsFrame) return Checked(BigEndian(jpeg, at + 7, 2), BigEndian(jpeg, at + 5, 2));
  }
  return std::nullopt;
}

// Every chunk in its bounds with its checksum, from the header to the end chunk.
bool PngIsWhole(std::string_view png) {
  // Four bytes each for the length, the type and the checksum.
  constexpr size_t kChunkFrame = 12;
  for (size_t at = kPngSignature.size(); at + kChunkFrame <= png.size();) {
    const size_t length = BigEndian(png, at, 4);
    // Subtracting keeps a huge length from wrapping a sum round; the loop's condition ensures that
    // the difference is not negative.
    if (length > png.size() - at - kChunkFrame) return false;
    // The checksum covers the type and the data but not the length.
    const std::string_view typeAndData = png.substr(at + 4, 4 + length);
    const auto sum = crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(typeAndData.data()),
                           static_cast<uInt>(typeAndData.size()));
    if (sum != BigEndian(png, at + 8 + length, 4)) return false;
    if (typeAndData.starts_with("IEND")) return true;
    at += kChunkFrame + length;
  }
  return false;
}

// Every segment in its bounds and the scans followed through to the end marker.
bool JpegIsWhole(std::string_view jpeg) {
  constexpr uint32_t kStartOfScan = 0xDA, kEnd = 0xD9;
  for (size_t at = 2; at + 2 <= jpeg.size();) {
    if (BigEndian(jpeg, at, 1) != 0xFF) return false;
    const uint32_t marker = BigEndian(jpeg, at + 1, 1);
    if (marker == kEnd) return true;
    // Fill bytes and markers without a length.
    if (marker == 0xFF) {
      ++at;
      continue;
    }
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
      at += 2;
      continue;
    }
    const size_t length = BigEndian(jpeg, at + 2, 2);
    // The length includes its own two bytes, so less than 2 is malformed.
    if (length < 2 || at + 2 + length > jpeg.size()) return false;
    at += 2 + length;
    if (marker != kStartOfScan) continue;
    // The coded data runs to the next marker that is neither a stuffed byte nor a restart.
    for (; at + 1 < jpeg.size(); ++at) {
      if (BigEndian(jpeg, at, 1) != 0xFF) continue;
      const uint32_t next = BigEndian(jpeg, at + 1, 1);
      // Stops with `at` on the marker's 0xFF, where the outer loop goes on, so a file of several
      // scans is followed through them all. If the data runs out instead, the outer loop ends and
      // the picture is not whole.
      if (next != 0 && next != 0xFF && (next < 0xD0 || next > 0xD7)) break;
    }
  }
  return false;
}

// The source pixels that output pixel `at` covers, each with its share of that pixel.
struct Span {
  int first;
  std::vector<float> weights;
};

// Weights for one axis, which add up to about 1 for an output pixel. Going from 5 to 2 the step is
// 2.5: output 0 takes sources 0, 1 and 2 with 0.4, 0.4 and 0.2, and output 1 takes 2, 3 and 4 with
// 0.2, 0.4 and 0.4.
std::vector<Span> Spans(int from, int to) {
  const double step = static_cast<double>(from) / to;
  std::vector<Span> spans(static_cast<size_t>(to));
  for (int at = 0; at < to; ++at) {
    const double start = at * step, end = (at + 1) * step;
    Span& span = spans[static_cast<size_t>(at)];
    span.first = static_cast<int>(start);
    // The test against `from` keeps a rounding error in `end` from reaching past the last source
    // pixel.
    for (int source = span.first; source < from && source < end; ++source) {
      const double covered = std::min<double>(source + 1, end) - std::max<double>(source, start);
      span.weights.push_back(static_cast<float>(covered / step));
    }
  }
  return spans;
}

}  // namespace

Bitmap Shrunk(const Bitmap& source, int width, int height) {
  if (width >= source.width && height >= source.height) return source;
  // One side may still ask for more than the source has; it is held at the source's size, as Spans
  // is meant for shrinking.
  width = std::clamp(width, 1, source.width);
  height = std::clamp(height, 1, source.height);
  const std::vector<Span> columns = Spans(source.width, width), rows = Spans(source.height, height);
  const size_t channels = static_cast<size_t>(width) * 4;
  std::vector<float> row(channels), sum(channels);
  // Neighbouring output rows can share the source row on their border, as row 2 does when 5 become
  // 2. Remembering the last one narrowed saves doing it twice.
  int rowFrom = -1;
  const auto shrinkRow = [&](int y) {
    if (rowFrom == y) return;
    rowFrom = y;
    for (size_t x = 0; x < columns.size(); ++x) {
      float r = 0, g = 0, b = 0, a = 0;
      for (size_t i = 0; i < columns[x].weights.size(); ++i) {
        const Pixel& pixel = source.at(columns[x].first + static_cast<int>(i), y);
        const float weight = columns[x].weights[i];
        r += pixel.r * weight, g += pixel.g * weight, b += pixel.b * weight, a += pixel.a * weight;
      }
      std::copy_n(std::array{r, g, b, a}.begin(), 4, row.begin() + static_cast<ptrdiff_t>(x * 4));
    }
  };
  // The cast cuts off the fraction, so adding a half first rounds to the nearest.
  const auto byte = [](float value) { return static_cast<uint8_t>(std::clamp(value + 0.5f, 0.f, 255.f)); };

  Bitmap result(width, height);
  for (int y = 0; y < height; ++y) {
    std::ranges::fill(sum, 0.f);
    const Span& span = rows[static_cast<size_t>(y)];
    for (size_t i = 0; i < span.weights.size(); ++i) {
      shrinkRow(span.first + static_cast<int>(i));
      for (size_t c = 0; c < channels; ++c) sum[c] += row[c] * span.weights[i];
    }
    for (int x = 0; x < width; ++x) {
      const float* at = &sum[static_cast<size_t>(x) * 4];
      result.at(x, y) = {byte(at[0]), byte(at[1]), byte(at[2]), byte(at[3])};
    }
  }
  return result;
}

std::optional<PixelSize> PeekPictureSize(std::string_view bytes) {
  // The signature takes 8 bytes and the first chunk's length and type 8 more, which puts the width
  // at 16 and the height at 20.
  if (bytes.starts_with(kPngSignature)) return Checked(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4));
  return bytes.starts_with(kJpegSignature) ? PeekJpegSize(bytes) : std::nullopt;
}

bool PictureIsWhole(std::string_view bytes) {
  if (bytes.starts_with(kPngSignature)) return PngIsWhole(bytes);
  return bytes.starts_with(kJpegSignature) && JpegIsWhole(bytes);
}

std::optional<std::string_view> FindPngText(std::string_view png, std::string_view keyword) {
  constexpr size_t kChunkFrame = 12;
  for (size_t at = kPngSignature.size(); at + kChunkFrame <= png.size();
       at += kChunkFrame + BigEndian(png, at, 4)) {
    const std::string_view data = png.substr(at + 8, BigEndian(png, at, 4));
    // The first zero byte must come right after the keyword, so "sprite" does not match a chunk
    // whose keyword is "sprites". The text returned is a view into `png` and lives no longer than
    // those bytes.
    if (png.substr(at + 4, 4) == "tEXt" && data.starts_with(keyword) && data.find('\0') == keyword.size()) {
      return data.substr(keyword.size() + 1);
    }
  }
  return std::nullopt;
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
  if (!PeekPictureSize(bytes)) return std::nullopt;
  const Surface decoded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1),
                        &SDL_FreeSurface);
  if (!decoded) return std::nullopt;
  const Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), &SDL_FreeSurface);
  if (!rgba) return std::nullopt;

  Bitmap bitmap(rgba->w, rgba->h);
  for (int y = 0; y < bitmap.height; ++y) {
    // Copied by rows, since a surface's pitch may be larger than its width in bytes.
    const char* row = static_cast<const char*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
    std::memcpy(&bitmap.at(0, y), row, bitmap.width * sizeof(Pixel));
  }
  return bitmap;
}

std::string Bitmap::EncodePng() const {
  // The surface borrows the bitmap's pixels without copying them. SDL asks for a mutable pointer,
  // though saving only reads.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height,
                                                           32, width * 4, SDL_PIXELFORMAT_RGBA32),
                        &SDL_FreeSurface);
  // Room for pixels that do not compress at all.
  std::string png(pixels.size() * 5 + height + 1024, '\0');
  const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> out(
      SDL_RWFromMem(png.data(), static_cast<int>(png.size())), &SDL_RWclose);
  // The 0 leaves the stream open, as its position afterwards is the length of the PNG.
  if (!surface || IMG_SavePNG_RW(surface.get(), out.get(), 0) != 0) throw std::runtime_error(SDL_GetError());
  png.resize(SDL_RWtell(out.get()));
  return png;
}

}  // namespace engine
