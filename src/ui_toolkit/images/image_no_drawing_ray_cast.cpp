/*
 * Registers two graphics that add no code of their own.
 */
#include "ui_toolkit/images/image_no_drawing_ray_cast.h"

#include "engine/scene/component_registry.h"

namespace game {

REGISTER_COMPONENT(Image_NoDrawingRayCast);
REGISTER_COMPONENT(EmptyGrapic);

}  // namespace game
