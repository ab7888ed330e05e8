#pragma once

#include <string>
#include <string_view>

#include "content_builder/core/element.h"
#include "content_builder/template/scope.h"

namespace content {

// Replaces each {expression} in the text by its value, inner braces first. Faults are reported for `where`.
std::string Substitute(std::string_view text, const Scope& scope, const Location& where);

}  // namespace content
