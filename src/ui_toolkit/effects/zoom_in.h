#pragma once

#include "framework/common.h"

namespace game {

// How a window without the common opening comes in: the panel grows from `from` to its full size,
// overshooting a little.
Task<> ZoomIn(Node& panel, float from);

}  // namespace game
