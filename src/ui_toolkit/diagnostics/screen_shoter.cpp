/*
 * Waits for the frame to end, copies the screen into a bitmap, blends a picture over its lower
 * middle and writes the result as a PNG into the engine's data folder. The coroutine suspends
 * again while the picture loads, so the capture holds the screen as it was before that load.
 */
#include "ui_toolkit/diagnostics/screen_shoter.h"

#include "engine/engine.h"
#include "engine/scene/component_registry.h"
#include "framework/assets/assets_manager.h"

namespace game {
namespace {

constexpr char kStampPath[] = "Assets/Res/UI/Common/qrcode.png";
constexpr int kBottomMargin = 40;

// The capture is opaque, so the stamp's clear corners must show what lies below them.
Pixel Over(Pixel top, Pixel below) {
  // An alpha of 255 gives the top channel and 0 the one below: white at alpha 51 over black gives
  // 255 * 51 / 255 = 51.
  const auto mix = [&](int over, int under) {
    return static_cast<uint8_t>((over * top.a + under * (255 - top.a)) / 255);
  };
  return {mix(top.r, below.r), mix(top.g, below.g), mix(top.b, below.b), 255};
}

// Centred near the bottom edge, and cut off where the capture is smaller.
void Stamp(Bitmap& capture, const Bitmap& stamp) {
  const int left = (capture.width - stamp.width) / 2;
  const int top = capture.height - kBottomMargin - stamp.height;
  // The rows need no lower bound, since they end kBottomMargin above the capture's edge.
  for (int y = std::max(top, 0); y < top + stamp.height; ++y) {
    for (int x = std::max(left, 0); x < std::min(left + stamp.width, capture.width); ++x) {
      capture.at(x, y) = Over(stamp.at(x - left, y - top), capture.at(x, y));
    }
  }
}

}  // namespace

REGISTER_COMPONENT(ScreenShoter);

Task<std::string> ScreenShoter::CaptureScreenShot() {
  co_await EndOfFrame();
  Engine& engine = Engine::Instance();
  Bitmap capture = engine.Capture();
  for (Pixel& pixel : capture.pixels) pixel.a = 255;

  const SpritePtr seal = co_await AssetsManager::LoadAsync<Sprite>(kStampPath);
  // A picture that fails to load or decode leaves the capture unstamped, but it is still saved.
  if (const std::optional<Bitmap> stamp = seal ? seal->Decode() : std::nullopt) Stamp(capture, *stamp);

  const std::string path = engine.dataFolder() / "screenshot.png";
  if (const std::error_code error = WriteAtomically(engine.storage(), path, capture.EncodePng())) {
    throw std::system_error(error, path);
  }
  co_return path;
}

}  // namespace game
