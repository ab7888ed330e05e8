#pragma once

#include "data/item_const.h"

namespace game {

// Grants the doubled part of a reward, which the popup owns, and reports it to the server without waiting.
// Answers false, granting nothing, for a kind whose double the caller owns.
bool GrantDoubleExtra(ItemType type, int extra);

}  // namespace game
