#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "config/tables/conf_first.h"
#include "framework/common.h"
#include "framework/json/json_codecs.h"

namespace game {

class EventBus;
class TilesManager;

// The special item of the level under way, as its performer counts it.
struct SpecialLevelState {
  SpecialLevelMod mod = SpecialLevelMod::Normal;
  int curSpecialCount = 0;
};

// What the finished challenge earned.
struct ChallengeResult {
  int64_t duration = 0;
  int rewardId = 0;
};

// What the level screen needs of the features around it; the app fills it in. A link left empty is skipped,
// as noted on each.
struct LevelLinks {
  static LevelLinks& Instance() { return Singleton<LevelLinks>(); }

  // The home screen; the task ends once it is up. Without it the way home opens the level again.
  std::function<Task<>()> showHome;
  // The level-complete screen, with the level, its record, whether it is the newest, the special kind and
  // its count; the task ends once the screen is up. Without it the finish goes on to the next level.
  std::function<Task<>(int, std::shared_ptr<const ConfFirst>, bool, SpecialLevelMod, int)> showFinish;

  // The special levels: binding the board and the bus once, and the performer of the level under way.
  std::function<void(TilesManager&, EventBus&)> initSpecialLevel;
  std::function<std::optional<SpecialLevelState>()> specialLevel;
  // While the cash bag's popup is open, the level-complete screen waits.
  std::function<bool()> isRedBagShowing;

  // The daily challenge's end: its result, and the popup or the screen that follows it.
  std::function<ChallengeResult()> completeChallenge;
  std::function<Task<>()> showChallengeReward;
  std::function<Task<>(bool, bool)> showChallengeFinish;

  // Panels behind the toolbar's buttons.
  std::function<Task<>()> showGoldHelp;
  std::function<Task<>()> showTutorial;
  std::function<Task<>()> showChallengeRank;
  std::function<Task<>()> showFestivalDraw;
};

}  // namespace game
