#include "engine/render/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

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
  if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide) return std::nullopt;
  return PixelSize{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<PixelSize> PeekJpegSize(std::string_view jpeg) {
  for (size_t at = 2; BigEndian(jpeg, at, 1) == 0xFF; at += 2 + BigEndian(jpeg, at + 2, 2)) {
    const uint32_t marker = BigEndian(jpeg, at + 1, 1);
    const bool startsFrame = marker >= 0xC0 && marker <= 0xC2;
    if (startsFrame) return Checked(BigEndian(jpeg, at + 7, 2), BigEndian(jpeg, at + 5, 2));
  }
  return std::nullopt;
}

}  // namespace

std::optional<PixelSize> PeekPictureSize(std::string_view bytes) {
  if (bytes.starts_with(kPngSignature)) return Checked(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4));
  return bytes.starts_with(kJpegSignature) ? PeekJpegSize(bytes) : std::nullopt;
}

std::optional<std::string_view> FindPngText(std::string_view png, std::string_view keyword) {
  constexpr size_t kChunkFrame = 12;
  for (size_t at = kPngSignature.size(); at + kChunkFrame <= png.size();
       at += kChunkFrame + BigEndian(png, at, 4)) {
    const std::string_view data = png.substr(at + 8, BigEndian(png, at, 4));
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
    const char* row = static_cast<const char*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
    std::memcpy(&bitmap.at(0, y), row, bitmap.width * sizeof(Pixel));
  }
  return bitmap;
}

std::string Bitmap::EncodePng() const {
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height,
                                                           32, width * 4, SDL_PIXELFORMAT_RGBA32),
                        &SDL_FreeSurface);
  // Room for pixels that do not compress at all.
  std::string png(pixels.size() * 5 + height + 1024, '\0');
  const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> out(
      SDL_RWFromMem(png.data(), static_cast<int>(png.size())), &SDL_RWclose);
  if (!surface || IMG_SavePNG_RW(surface.get(), out.get(), 0) != 0) throw std::runtime_error(SDL_GetError());
  png.resize(SDL_RWtell(out.get()));
  return png;
}

}  // namespace engine
