#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/draw_list.h"

struct SDL_Texture;

namespace engine {

// What happened at the window. Positions are fractions of the picture from its lower left.
struct WindowEvent {
  enum class Kind { Press, Move, Release, Wheel, Minimized, Restored, Closed };

  Kind kind;
  Vec2 position;
  float notches = 0;
};

// A window that rasterises draw lists, with the picture as large as fits and centred.
class Display {
 public:
  enum class Kind {
    Desktop,
    // Needs no display server and shows nothing; for screenshots.
    Offscreen,
  };

  // Throws std::runtime_error, with one line for the player, when there is nothing to draw on.
  Display(Kind kind, const std::string& title, PixelSize screen);
  ~Display();
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  void SetIcon(const Bitmap& icon);
  // Waits up to `seconds` for the first event.
  std::vector<WindowEvent> PollEvents(double seconds = 0);
  // The picture's height in the window, in pixels.
  float pictureHeight() const;

  void Present(const DrawList& list);
  // When the window first showed a picture, for measuring the start; the clock's epoch until then.
  std::chrono::steady_clock::time_point firstPresent() const { return firstPresent_; }
  // Draws at the screen's own size, whatever the window's.
  Bitmap Capture(const DrawList& list);

 private:
  // SDL's video subsystem, the window and the renderer, which textures keep alive as well.
  struct Device;

  Rect PictureIn(Vec2 outputSize) const;
  Vec2 OutputSize() const;
  Vec2 ToPicture(int x, int y) const;
  void Draw(const DrawList& list, const Rect& picture);
  SDL_Texture* Upload(Texture& texture);

  std::shared_ptr<Device> device_;
  PixelSize screen_;
  std::vector<Vec2> positions_;
  std::vector<int> indices_;
  std::chrono::steady_clock::time_point firstPresent_{};
};

}  // namespace engine
