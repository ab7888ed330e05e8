#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

#include "content_builder/core/element.h"

namespace content {

// Turns an expanded <clip> into its form in a .figure file, with y up and counter-clockwise degrees.
nlohmann::json ReadClip(const Element& clip, const std::vector<std::string>& boneNames);

}  // namespace content
