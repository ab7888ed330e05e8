#pragma once

#include "framework/common.h"

namespace game {

// How the collection's windows come in: the panel grows from `from` to its full size, overshooting a little.
Task<> ZoomIn(Node& panel, float from);

}  // namespace game
