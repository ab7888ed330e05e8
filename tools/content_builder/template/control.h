#pragma once

#include <functional>

#include "content_builder/core/element.h"
#include "content_builder/template/scope.h"

namespace content {

// Visits an element's children with `if` and <repeat> worked out, each in the scope that holds for it.
// A copy of that scope lasts as long as the one around `scope` does.
void ForEachChild(const Element& parent, const Scope& scope,
                  const std::function<void(const Element&, const Scope&)>& visit);

}  // namespace content
