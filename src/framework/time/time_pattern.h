#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace game {

// Replaces each field's letters with its number, padded with zeros to as many digits.
inline std::string FillTimePattern(std::string_view pattern,
                                   std::initializer_list<std::pair<std::string_view, int64_t>> fields) {
  std::string text(pattern);
  for (const auto& [letters, number] : fields) {
    for (size_t at = text.find(letters); at != std::string::npos; at = text.find(letters, at)) {
      text.replace(at, letters.size(), fmt::format("{:0{}}", number, letters.size()));
    }
  }
  return text;
}

}  // namespace game
