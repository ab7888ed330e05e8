#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The comma-separated payloads of the companion's messages: split at every comma.
std::vector<std::string> SplitFields(std::string_view payload);
// A decimal integer and nothing else, or none.
std::optional<int> DecimalCode(std::string_view text);

}  // namespace game
