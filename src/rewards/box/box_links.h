#pragma once

#include <functional>
#include <string>

#include "framework/common.h"

namespace game {

// What the treasure box needs of features that come after it. The app fills these in; while one is empty
// the box offers nothing that would need it.
struct BoxLinks {
  static BoxLinks& Instance() { return Singleton<BoxLinks>(); }

  // Opens the membership window with the lifetime offer chosen, for an opener that stays open beneath it
  // ("boxPanel"); ends once it is open.
  std::function<Task<>(std::string fromType)> showLifeVip;
};

}  // namespace game
