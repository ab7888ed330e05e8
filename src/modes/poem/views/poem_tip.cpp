/*
 * Feeds the base hint button: the count is read from the player data at each call, the signals
 * from the global events.
 */
#include "modes/poem/views/poem_tip.h"

#include "data/player_data.h"
#include "engine/scene/component_registry.h"
#include "framework/events/game_global.h"

namespace game {

REGISTER_COMPONENT(PoemTip);

int PoemTip::TipsLeft() const { return PlayerData::Instance().tipCnt; }
Signal<>& PoemTip::Moves() const { return Events().OnPoemGameAction; }
Signal<>& PoemTip::CountChanges() const { return Events().OnPoemCountChange; }

}  // namespace game
