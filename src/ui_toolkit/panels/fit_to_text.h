#pragma once

#include "framework/common.h"

namespace engine {
class Label;
}  // namespace engine

namespace game {

// A dialog whose text runs to its foot: the text gets the height of its lines, up to what `mostFrame` leaves
// it, and the dialog `frame` is as tall as `above` the text, the text and `below` it, its top kept in place,
// so a short text leaves no empty stretch and a long one is not cut.
struct TextFit {
  float above = 0;
  float below = 0;
  float mostFrame = 0;
};
void FitFrameToText(engine::Label& text, Node& frame, const TextFit& fit);

}  // namespace game
