#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/component.h"

namespace engine {

class Painter;

// A component that draws in its node's rectangle, and that a touch can hit. By itself it draws nothing.
class Graphic : public Component {
 public:
  Color color;
  // Multiplies `color`. Controls show their state with it, leaving `color` to the game.
  Color tint;
  Effect effect = Effect::None;
  // Adds light instead of covering.
  bool additive = false;
  bool touchable = true;

  // The painter stands in the node's own units, where `rect` is its rectangle.
  virtual void Draw(Painter& /*painter*/, const Rect& /*rect*/) {}

  void Describe(Fields& fields) override;
};

}  // namespace engine
