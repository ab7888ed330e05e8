#pragma once

#include <functional>

#include "framework/common.h"

namespace game {

// What the lottery needs of the home screen; the app fills it in. A link left empty is skipped.
struct LotteryLinks {
  static LotteryLinks& Instance() { return Singleton<LotteryLinks>(); }

  // The player's dressed-up scenery, shown behind the sedan.
  std::function<Ref<Node>()> homeScenery;
  // The home screen hides while the lottery covers it, and comes back refreshed when it closes.
  std::function<void()> hideHome;
  std::function<void()> showHome;
};

}  // namespace game
