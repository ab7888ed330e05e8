/*
 * Opens an SDL window with a renderer and draws lists of textured quads into it, or into a texture
 * for a capture. Both ways share one drawing routine, which maps the list's coordinates onto a
 * picture rectangle, uploads textures when first used and issues one draw call per batch. The
 * picture keeps the screen's proportions inside the window, so mouse positions go back through the
 * same fit. The SDL objects live in a shared device that textures hold on to as well.
 */
#include "engine/platform/display.h"

#include <SDL.h>
#include <dlfcn.h>
#include <fmt/format.h>
#include <link.h>

#include <cstdlib>
#include <stdexcept>

namespace engine {
namespace {

// Of the desktop's free height, leaving room for the title bar.
constexpr float kDesktopShare = 0.92f;
constexpr SDL_Color kMargin{0x3A, 0x2E, 0x2A, 0xFF};

[[noreturn]] void Fail(std::string_view what) {
  // SDL keeps only its latest error, so this belongs right after the failing call.
  throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

// Left to itself SDL falls back on a driver that shows nothing, and the game would seem to hang.
// SDL_VIDEODRIVER in the environment still has the last word for a desktop window.
void ChooseVideoDriver(bool desktop) {
  const char* drivers = !desktop ? "offscreen" : std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
  // For offscreen use the override also beats the environment, so no window appears.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, desktop ? SDL_HINT_NORMAL : SDL_HINT_OVERRIDE);
}

// Once unloaded, the OpenGL driver's own tables would look like leaks of ours.
void KeepLibrariesForLeakChecker() {
#if __has_feature(address_sanitizer)
  // RTLD_NOLOAD loads nothing new and RTLD_NODELETE pins what is there, so this helps only once
  // the driver has been loaded.
  for (const link_map* library = _r_debug.r_map; library; library = library->l_next) {
    dlopen(library->l_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
  }
#endif
}

PixelSize FitToDesktop(PixelSize screen) {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return screen;
  // The tighter direction decides: a 500 by 1000 screen on a 1600 by 500 desktop gets min(0.46,
  // 3.2), so about 230 by 460. On a large desktop the scale can exceed 1.
  const float scale =
      std::min(kDesktopShare * static_cast<float>(desktop.h) / static_cast<float>(screen.height),
               static_cast<float>(desktop.w) / static_cast<float>(screen.width));
  return {static_cast<int>(static_cast<float>(screen.width) * scale),
          static_cast<int>(static_cast<float>(screen.height) * scale)};
}

Vec2 ToVec2(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

SDL_Rect ToPixels(const Rect& rect) {
  const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
  // Rounding the edges rather than the size makes neighbouring rectangles meet: 10.4 to 20.6
  // becomes 10 to 21, a width of 11.
  return {round(rect.min.x), round(rect.min.y), round(rect.max.x) - round(rect.min.x),
          round(rect.max.y) - round(rect.min.y)};
}

}  // namespace

struct Display::Device {
  // Teardown runs in reverse of creation. The fields are set as each step succeeds, so a
  // constructor that throws midway releases only what it got.
  ~Device() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    if (video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  bool video = false;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
};

Display::Display(Kind kind, const std::string& title, PixelSize screen)
    : device_(std::make_shared<Device>()), screen_(screen) {
  const bool desktop = kind == Kind::Desktop;
  // Hints come before the calls that read them: the driver at initialisation, the scale quality
  // when a texture is created.
  ChooseVideoDriver(desktop);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, desktop ? "0" : "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  device_->video = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  if (!device_->video) throw std::runtime_error("no display to open a window on");

  const PixelSize size = desktop ? FitToDesktop(screen) : screen;
  device_->window =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_OPENGL);
  if (!device_->window) Fail("cannot open a window");
  SDL_SetWindowMinimumSize(device_->window, screen.width / 4, screen.height / 4);
  device_->renderer = SDL_CreateRenderer(
      device_->window, -1, SDL_RENDERER_ACCELERATED | (desktop ? SDL_RENDERER_PRESENTVSYNC : 0));
  if (!device_->renderer) Fail("cannot draw with OpenGL");
  KeepLibrariesForLeakChecker();
}

Display::~Display() = default;

void Display::SetIcon(const Bitmap& icon) {
  // The surface borrows the bitmap's pixels, which must be packed at four bytes each; the window
  // keeps its own copy, so the surface can go at once.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(icon.pixels.data()), icon.width, icon.height, 32,
                                         icon.width * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(device_->window, surface);
  SDL_FreeSurface(surface);
}

std::vector<WindowEvent> Display::PollEvents(double seconds) {
  using enum WindowEvent::Kind;
  // A null event leaves the arrival in the queue for the loop below. The wait is cut to whole
  // milliseconds, so 0.25 waits up to 250.
  if (seconds > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(seconds * 1000));
  std::vector<WindowEvent> events;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    const bool isButton = event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP;
    if (isButton && event.button.button == SDL_BUTTON_LEFT) {
      events.push_back(
          {event.button.state == SDL_PRESSED ? Press : Release, ToPicture(event.button.x, event.button.y)});
    } else if (event.type == SDL_MOUSEMOTION) {
      events.push_back({Move, ToPicture(event.motion.x, event.motion.y)});
    } else if (event.type == SDL_MOUSEWHEEL) {
      events.push_back({Wheel, ToPicture(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY});
    } else if (event.type == SDL_WINDOWEVENT) {
      const Uint8 change = event.window.event;
      if (change == SDL_WINDOWEVENT_MINIMIZED) events.push_back({Minimized});
      // A minimised window can come back straight to maximised, so both count.
      if (change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED)
        events.push_back({Restored});
    } else if (event.type == SDL_QUIT) {
      events.push_back({Closed});
    }
  }
  return events;
}

// In pixels from the top left.
Rect Display::PictureIn(Vec2 outputSize) const {
  const Vec2 screen = ToVec2(screen_.width, screen_.height);
  // The smaller ratio fits both ways: a 500 by 500 screen in an output of 1000 by 500 has scale 1
  // and spans x from 250 to 750.
  return Rect::Around(outputSize / 2, screen * std::min(outputSize.x / screen.x, outputSize.y / screen.y));
}

Vec2 Display::OutputSize() const {
  PixelSize size;
  SDL_GetRendererOutputSize(device_->renderer, &size.width, &size.height);
  return ToVec2(size.width, size.height);
}

float Display::pictureHeight() const { return PictureIn(OutputSize()).height(); }

Vec2 Display::ToPicture(int x, int y) const {
  PixelSize window;
  // Mouse positions come in window units, which can differ from output pixels on high-density
  // displays, so the fit is made for the window size here.
  SDL_GetWindowSize(device_->window, &window.width, &window.height);
  const Rect picture = PictureIn(ToVec2(window.width, window.height));
  const Vec2 point = ToVec2(x, y);
  // With a 500 by 500 screen in a 1000 by 500 window, the point (500, 125) gives x = 250 / 500 =
  // 0.5 and y = 375 / 500 = 0.75. Points in the margins fall outside 0 to 1.
  return {(point.x - picture.min.x) / picture.width(), (picture.max.y - point.y) / picture.height()};
}

void Display::Present(const DrawList& list) {
  Draw(list, PictureIn(OutputSize()));
  SDL_RenderPresent(device_->renderer);
  // Stamped after presenting, and only once, since the epoch stands for not yet.
  if (firstPresent_ == std::chrono::steady_clock::time_point{})
    firstPresent_ = std::chrono::steady_clock::now();
}

Bitmap Display::Capture(const DrawList& list) {
  SDL_Renderer* renderer = device_->renderer;
  const std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> target(
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, screen_.width,
                        screen_.height),
      &SDL_DestroyTexture);
  if (!target || SDL_SetRenderTarget(renderer, target.get()) != 0) Fail("cannot capture the screen");
  Draw(list, {{}, ToVec2(screen_.width, screen_.height)});
  Bitmap capture(screen_.width, screen_.height);
  // Reads from the current target, so it must come before the switch back to the window.
  const int result = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, capture.pixels.data(),
                                          capture.width * 4);
  // Restored before a failed read is reported, so later frames still reach the window.
  SDL_SetRenderTarget(renderer, nullptr);
  if (result != 0) Fail("cannot capture the screen");
  return capture;
}

void Display::Draw(const DrawList& list, const Rect& picture) {
  SDL_Renderer* renderer = device_->renderer;
  SDL_SetRenderDrawColor(renderer, kMargin.r, kMargin.g, kMargin.b, kMargin.a);
  SDL_RenderClear(renderer);

  const float scale = picture.height() / list.view.height();
  // The list's origin lands at the picture's centre and the negative scale turns y downwards: with
  // a view 10 high and a picture of 500, (0, 1) goes 50 pixels above the centre.
  const Affine toPixels = Affine::From(picture.center(), 0, {scale, -scale});
  positions_.clear();
  for (const Vertex& vertex : list.vertices) positions_.push_back(toPixels.Map(vertex.position));
  // The pattern depends only on the quad's number, so indices are kept between frames and only
  // grow: 12 of them cover 8 vertices, and a list of 16 adds quads at 8 and 12. Vertices must come
  // in fours.
  for (auto first = static_cast<int>(indices_.size() / 6 * 4); first < std::ssize(list.vertices);
       first += 4) {
    indices_.insert(indices_.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
  }

  for (const DrawList::Batch& batch : list.batches) {
    const Vertex& first = list.vertices[batch.firstVertex];
    const SDL_Rect clip = ToPixels(toPixels.MapBounds(batch.clip));
    SDL_RenderSetClipRect(renderer, &clip);
    // The positions start at the batch's first vertex, so each batch can use the indices from 0; 8
    // vertices take 12. Colours and texture coordinates are read in place with a stride of one
    // Vertex.
    SDL_RenderGeometryRaw(renderer, Upload(*batch.texture), &positions_[batch.firstVertex].x, sizeof(Vec2),
                          reinterpret_cast<const SDL_Color*>(&first.color), sizeof(Vertex), &first.uv.x,
                          sizeof(Vertex), batch.vertexCount, indices_.data(), batch.vertexCount / 4 * 6,
                          sizeof(int));
  }
  SDL_RenderSetClipRect(renderer, nullptr);
}

SDL_Texture* Display::Upload(Texture& texture) {
  if (!texture.native) {
    SDL_Texture* made = SDL_CreateTexture(device_->renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                          texture.width, texture.height);
    if (!made) Fail("cannot make a texture");
    // The deleter holds the device, so the renderer outlives its textures even when the Display
    // goes first.
    texture.native.reset(made, [device = device_](SDL_Texture* dropped) { SDL_DestroyTexture(dropped); });
    // Colours are taken as premultiplied: 0.5 at half alpha over 0.2 gives 0.5 + 0.2 * 0.5 = 0.6.
    // The target's alpha stays as cleared, so captures come out opaque.
    SDL_SetTextureBlendMode(
        made, SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                         SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE,
                                         SDL_BLENDOPERATION_ADD));
  }
  auto* native = static_cast<SDL_Texture*>(texture.native.get());
  // Taking the patches out means each is uploaded once; later ones overwrite earlier ones where
  // they overlap.
  for (const Texture::Patch& patch : std::exchange(texture.patches, {})) {
    const SDL_Rect area{patch.x, patch.y, patch.pixels.width, patch.pixels.height};
    SDL_UpdateTexture(native, &area, patch.pixels.pixels.data(), patch.pixels.width * 4);
  }
  return native;
}

}  // namespace engine
