/*
 * A button that holds one joint, shows its idiom and sends the whole joint when tapped, so that
 * the board can match it against those on offer.
 */
#include "puzzle/editor/idiom_tile.h"

#include "engine/scene/fields.h"
#include "framework/events/event_bus.h"
#include "puzzle/editor/tile_create_group_manager.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {

REGISTER_COMPONENT(IdiomTile);

void IdiomTile::SetJoint(IdiomJoint joint) {
  joint_ = joint;
  title->SetText(IdiomText(joint_.words));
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
