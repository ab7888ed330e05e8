#include "puzzle/editor/idiom_tile.h"

#include "engine/core/utf.h"
#include "engine/scene/fields.h"
#include "framework/events/event_bus.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {

REGISTER_COMPONENT(IdiomTile);

void IdiomTile::SetJoint(IdiomJoint joint) {
  joint_ = std::move(joint);
  title->SetText(engine::ToUtf8(joint_.words));
}

void IdiomTile::OnClick() {
  if (eventBus) eventBus->FireEvent("pick_idiom", joint_);
}

void IdiomTile::Describe(Fields& fields) {
  fields.Part("title", title);
  fields.Value("eventBus", eventBus);
  fields.Action("OnClick", this, &IdiomTile::OnClick);
}

}  // namespace game
