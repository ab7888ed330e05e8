#pragma once

#include <functional>

#include "framework/common.h"

namespace game {

// What the start needs of the features that come after it; the app fills it in. One left empty is skipped,
// and with no first screen the loading screen stays at "进入游戏".
struct StartUpLinks {
  static StartUpLinks& Instance() { return Singleton<StartUpLinks>(); }

  // The level maker, once the tables and the new player's values are there and before the save is loaded.
  std::function<void()> initLevelMaker;
  // The idiom-story chips from their own store, after the save.
  std::function<void()> loadChips;
  // The one-time guides subscribe, just before OnDataVerified.
  std::function<void()> initGuides;
  // A new player's cash account, before the first level.
  std::function<Task<>()> updateCashAccount;
  // A player at level 1 goes straight into the level, marked as the first entry; the task ends once the
  // screen is up.
  std::function<Task<>()> showFirstLevel;
  // The home screen, fading in, with no wife chosen.
  std::function<Task<>()> showHome;
};

}  // namespace game
