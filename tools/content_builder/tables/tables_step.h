#pragma once

#include "content_builder/core/context.h"

namespace content {

// Writes the dictionary and the game's tables. Runs after art and layouts, to check that each row has its
// own.
void BuildTables(Context& context);

}  // namespace content
