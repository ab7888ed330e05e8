#pragma once

#include <string_view>

#include "content_builder/core/element.h"

namespace content {

inline constexpr std::string_view kFontFamily = "LXGW WenKai";

// The renderer would quietly take a missing character from whatever other font this machine has.
void RequireInFont(std::string_view text, const Location& where);

}  // namespace content
