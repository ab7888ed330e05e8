#pragma once

#include <functional>

#include "framework/common.h"

namespace game {

// What the reward popup needs of windows built elsewhere; the app fills it in. A link left empty is skipped.
struct ItemReceiveLinks {
  static ItemReceiveLinks& Instance() { return Singleton<ItemReceiveLinks>(); }

  // The membership offer, with the lifetime kind chosen. Without it the membership button does nothing.
  std::function<void()> showLifeMembership;
};

}  // namespace game
