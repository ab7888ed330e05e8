#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace content {

// Only characters of one UTF-16 unit count, since the game cuts words into cells by units.
bool IsHanzi(char32_t character);
// "lǜ" gives "lü". Empty unless the syllable is lower-case letters with at most one tone mark.
std::optional<std::string> WithoutTone(std::string_view syllable);

}  // namespace content
