#pragma once

#include <functional>

#include "framework/common.h"

namespace game {

// The modes that the mode menu leads to, filled in by the app. An entry whose mode is not there does nothing.
struct MenuLinks {
  static MenuLinks& Instance() { return Singleton<MenuLinks>(); }

  // Each task ends once its window is up.
  std::function<Task<>()> showChallenge;
  std::function<Task<>()> showPoem;
  std::function<Task<>()> showJudge;
  std::function<Task<>()> showIdiomChain;
  std::function<Task<>()> showChallengeRank;
};

}  // namespace game
