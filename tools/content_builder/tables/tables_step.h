#pragma once

#include "content_builder/core/context.h"

namespace content {

// Writes the dictionary and the game's tables.
void BuildTables(Context& context);

}  // namespace content
