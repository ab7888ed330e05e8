#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sandbox {

using FormPairs = std::vector<std::pair<std::string, std::string>>;

// Reads "key=value&key=value" as the client writes a form body or a query: percent escapes, and "+" for a
// space. Throws Malformed on a bad escape, a pair without "=", a repeated key or text that is not UTF-8.
FormPairs DecodeForm(std::string_view text);

// Whether the bytes are whole UTF-8 sequences, with no surrogates or overlong forms.
bool IsUtf8(std::string_view bytes);

}  // namespace sandbox
