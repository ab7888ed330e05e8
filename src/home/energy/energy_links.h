#pragma once

#include <functional>

#include "framework/common.h"

namespace game {

// What the energy bar and its dialogs need of windows built elsewhere; the app fills it in. A link left
// empty is skipped.
struct EnergyLinks {
  static EnergyLinks& Instance() { return Singleton<EnergyLinks>(); }

  // The membership window with the lifetime membership chosen; the task ends when it closes.
  std::function<Task<>()> showLifeMembership;
  // Whether the membership window was opened in this run, which retires its badge.
  std::function<bool()> membershipShowed;
};

}  // namespace game
