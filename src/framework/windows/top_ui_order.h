#pragma once

#include "framework/common.h"

// Keeps the newest toast or message box above the older ones.
namespace game::TopUIOrder {

// Does nothing for a node that has no sorting of its own.
void Add(Node& ui);
void Remove(const Node& ui);

}  // namespace game::TopUIOrder
