#pragma once

#include "content_builder/core/context.h"

namespace content {

// Copies every layout, once it is known to be well-formed.
void BuildLayouts(Context& context);

}  // namespace content
