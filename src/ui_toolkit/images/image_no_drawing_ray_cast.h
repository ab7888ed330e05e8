#pragma once

#include "engine/render/graphic.h"
#include "framework/common.h"

namespace game {

// Both draw nothing and catch the touches over their rectangle.
class Image_NoDrawingRayCast final : public Graphic {};
class EmptyGrapic final : public Graphic {};

}  // namespace game
