/*
 * Registers Graphic as a component and lists its settings by name for Fields, except `tint`, which
 * is not described.
 */
#include "engine/render/graphic.h"

#include "engine/scene/fields.h"

namespace engine {

REGISTER_COMPONENT(Graphic);

void Graphic::Describe(Fields& fields) {
  fields.Value("color", color);
  fields.Choice("effect", effect,
                {{"none", Effect::None}, {"grey", Effect::Grey}, {"oneColor", Effect::OneColor}});
  fields.Value("additive", additive);
  fields.Value("touchable", touchable);
}

}  // namespace engine
