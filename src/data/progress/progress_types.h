#pragma once

// What the player's progress operations name in their declarations.
#include "data/progress/level_red_info.h"

namespace game {

struct ConfDressInfo;
struct ConfLvl;

}  // namespace game
