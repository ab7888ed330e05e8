#pragma once

#include <string>
#include <string_view>

namespace game {

// The server's form and query escaping: UTF-8 bytes, lowercase hex, and a space as "+" in a query value or
// as "%20" in a form. It is our own table, since the server expects exactly these bytes.
std::string PercentEncode(std::string_view text, bool spaceAsPlus);

}  // namespace game
