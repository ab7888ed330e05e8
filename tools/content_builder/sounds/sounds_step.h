#pragma once

#include "content_builder/core/context.h"

namespace content {

// Renders every sound of every score.
void BuildSounds(Context& context);

}  // namespace content
