#pragma once

#include "content_builder/core/context.h"

namespace content {

// Renders the pictures and figures of every art sheet.
void BuildArt(Context& context);

}  // namespace content
