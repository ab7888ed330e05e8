/*
 * Hands the frame's time to the shared group manager and does nothing else.
 */
#include "puzzle/board/rules/record_rules.h"

#include "puzzle/board/cells/tile_actor.h"
#include "puzzle/board/groups/tile_group_manager.h"

namespace game {

void RecordRules::Step(float delta) { groupManager_.Step(delta); }

}  // namespace game
