#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace content {

inline constexpr std::string_view kSpaces = " \t\r\n";

// The pieces between any of the separators, leaving out empty ones.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators = kSpaces);
// Empty unless the whole text is one finite number.
std::optional<double> ToNumber(std::string_view text);
// At most five decimals and never an exponent.
std::string FormatNumber(double number);
std::string EscapeXml(std::string_view text);

}  // namespace content
