#pragma once

#include <functional>
#include <memory>

#include "config/tables/conf_first.h"
#include "framework/common.h"

namespace game {

// The challenge's own screens that the entry window leads to, filled in by the app. A link left empty does
// nothing, and the entry stays.
struct ChallengeEntryLinks {
  static ChallengeEntryLinks& Instance() { return Singleton<ChallengeEntryLinks>(); }

  // The challenge screen on today's board; ends once it is up.
  std::function<Task<>(std::shared_ptr<ConfFirstCustom>)> showScreen;
  // The finish window: just finished, and whether it is the challenge's.
  std::function<Task<>(bool, bool)> showFinish;
  std::function<Task<>()> showRank;
  // The mode menu, back over the home screen.
  std::function<void()> reShowMenu;
};

}  // namespace game
