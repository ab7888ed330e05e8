#pragma once

#include "engine/core/current.h"
#include "engine/core/math.h"

namespace engine {

// The phone's screen. The desktop window shows it scaled, so resizing the window changes nothing here.
class Screen : public Current<Screen> {
 public:
  int width = 640;
  int height = 1136;
  // Pixels that the notch and the home bar take.
  int topInset = 0;
  int bottomInset = 0;
  // How many world units the screen shows from top to bottom.
  float viewHeight = 1136;

  // Screen points are pixels from the lower left corner.
  Vec2 size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
  Rect safeArea() const {
    return {{0, static_cast<float>(bottomInset)}, size() - Vec2{0, static_cast<float>(topInset)}};
  }
  Vec2 viewSize() const { return size() * unitsPerPixel(); }
  Vec2 ScreenToWorld(Vec2 point) const { return (point - size() / 2) * unitsPerPixel(); }
  Vec2 WorldToScreen(Vec2 point) const { return point / unitsPerPixel() + size() / 2; }

 private:
  float unitsPerPixel() const { return viewHeight / size().y; }
};

}  // namespace engine
