#pragma once

#include <functional>

#include "framework/common.h"

namespace game {

using NotifyJump = std::function<Task<>()>;

// What a board's `action` opens; empty for none, for a value the game does not know and for a feature that is
// not there.
NotifyJump NotifyJumpFor(int action);

}  // namespace game
