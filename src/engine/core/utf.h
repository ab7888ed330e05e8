#pragma once

#include <string>
#include <string_view>

// Text is UTF-8 in memory, while lengths and indices count UTF-16 units.
// Malformed input never throws: it reads as U+FFFD.
namespace engine {

std::u16string ToUtf16(std::string_view text);
std::u32string ToUtf32(std::string_view text);
std::string ToUtf8(std::u16string_view text);
std::string ToUtf8(std::u32string_view text);
std::string ToUtf8(char32_t character);

bool IsValidUtf8(std::string_view text);
int Utf16Length(std::string_view text);
// Up to `count` units from `start`; a range beyond the end is cut short.
std::string Utf16Substring(std::string_view text, size_t start, size_t count = std::string::npos);

}  // namespace engine
