/*
 * Shows the new-item dot of one dress type and raises an event with the type's name when tapped;
 * the node's name is the key for both.
 */
#include "home/dress/dress_type.h"

#include "data/player_data.h"
#include "engine/scene/fields.h"
#include "framework/util/game_util.h"
#include "home/dress/dress_events.h"
#include "home/home_links.h"

namespace game {

REGISTER_COMPONENT(DressType);

// Runs on each enable, so the dot is read afresh whenever the button reappears.
void DressType::OnEnable() {
  GameUtil::SetActiveEx(*redIcon, PlayerData::Instance().IsDressNew(node().name));
  if (const auto& report = HomeLinks::Instance().onUIState) report(node(), true);
}

void DressType::OnClick() { DressEvents::Instance().OnDressType.Raise(node().name, true); }

void DressType::Describe(Fields& fields) {
  fields.Part("redIcon", redIcon);
  fields.Action("OnClick", this, &DressType::OnClick);
}

}  // namespace game
