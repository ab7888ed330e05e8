#pragma once

#include <functional>

#include "framework/common.h"

namespace game {

// The modes that a board's picture can lead to, filled in by the app. A jump to one that is missing leaves
// the picture still.
struct NotifyLinks {
  static NotifyLinks& Instance() { return Singleton<NotifyLinks>(); }

  std::function<Task<>()> showJudge;
  std::function<Task<>()> showPoem;
  std::function<Task<>()> showIdiomChain;
  std::function<Task<>()> showLottery;
  std::function<Task<>()> showFestivalDraw;
};

}  // namespace game
