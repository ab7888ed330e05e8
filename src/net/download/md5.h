#pragma once

#include <string>
#include <string_view>

namespace game {

class MD5 {
 public:
  // 32 lowercase hex digits, over the text's UTF-16 units packed one to a byte place: a unit above 0xFF
  // spills into the next places. For ASCII this is the usual MD5; cache names of other URLs depend on it.
  static std::string CalcMD5(std::string_view text);
};

}  // namespace game
