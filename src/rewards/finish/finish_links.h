#pragma once

#include <functional>

#include "framework/common.h"

namespace game {

// What the level-complete screen needs of screens built elsewhere; the app fills it in. A link left empty is
// skipped, as noted on each.
struct FinishLinks {
  static FinishLinks& Instance() { return Singleton<FinishLinks>(); }

  // The home screen, without fade or a wife to centre; the task ends once it is up. Without it the screen
  // only closes.
  std::function<Task<>()> showHome;
  // The festival draw; the task ends when it closes.
  std::function<Task<>()> showFestivalDraw;
  // Whether the festival draw is open, which keeps the native ad hidden.
  std::function<bool()> isFestivalDrawShowing;
  // The festival's double offer for this many lanterns, flying to the given button. It raises the ad-pacing
  // point itself when it closes.
  std::function<Task<>(int, Ref<Node>)> showFestivalDouble;
};

}  // namespace game
