#pragma once

#include <functional>
#include <optional>

#include "framework/common.h"

namespace game {

// What the sedan draw needs of the home screen; the app fills it in. A link left empty is skipped.
struct RecruitLinks {
  static RecruitLinks& Instance() { return Singleton<RecruitLinks>(); }

  // Shows the home screen again, bringing the companion at that place of the player's list to the centre.
  std::function<Task<>(std::optional<int> wifeIndex)> showHome;
  // The home screen's scenery, which the draw copies behind its sedans.
  std::function<Ref<Node>()> homeScenery;
  // Where won energy flies to.
  std::function<Ref<Node>()> energyBar;
  // The home screen may start another rank-up.
  std::function<void()> clearBusy;
};

}  // namespace game
