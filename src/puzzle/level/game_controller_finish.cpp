/*
 * Carries a completed board through to what comes next, with the game mode choosing the road. The
 * save is cleared first in every mode, and in Create mode nothing more happens. A challenge
 * collects its result and opens a reward popup or a finish screen. Otherwise the pass is tracked
 * and recorded, the next level is prepared, and the level-complete screen or the next level itself
 * opens. Features outside the level are reached through LevelLinks, whose empty links are skipped.
 */
#include <nlohmann/json.hpp>

#include "data/player_data.h"
#include "engine/core/log.h"
#include "framework/events/game_global.h"
#include "framework/time/time_util.h"
#include "platform_bridge/analytics.h"
#include "platform_bridge/analytics/track_util.h"
#include "puzzle/board/cells/tile_actor.h"
#include "puzzle/board/tiles_manager.h"
#include "puzzle/generator/level_thread.h"
#include "puzzle/level/game_controller.h"
#include "puzzle/level/in_game.h"
#include "puzzle/level/level_links.h"

// The road out of a finished board.
namespace game {
namespace {

// The pause between two looks at isRedBagShowing, which is a plain question and gives nothing to
// await.
constexpr double kRedBagPoll = 0.033;

// A missing link and a link that answers nothing both come back as a Normal level with a count of
// 0, so callers need no check.
SpecialLevelState CurrentSpecial() {
  const auto& special = LevelLinks::Instance().specialLevel;
  return special ? special().value_or(SpecialLevelState{}) : SpecialLevelState{};
}

bool CountsSpecialItems(SpecialLevelMod mod) {
  return mod == SpecialLevelMod::Festival || mod == SpecialLevelMod::Diamond;
}

void TrackPass(int level, int64_t startTime, int specialCount) {
  PlayerData& player = PlayerData::Instance();
  // The score is sent as a tenth of finishScore, so 250 goes out as 25.
  TrackUtil::Track("pass_round", {{"lvl", level},
                                  {"duration", TimeUtil::ServerTime() - startTime},
                                  {"score", player.finishScore / 10},
                                  {"combo", player.curLevelMaxCombo},
                                  {"specialCount", specialCount},
                                  {"mod", player.GetCurSpecialLevelMod()},
                                  {"useTipCnt", player.curUseTipCnt}});
}

}  // namespace

Task<> GameController::FinishRoad() {
  ClearSave();
  if (mode == GameDefines::GameMode::Create) co_return;
  if (mode == GameDefines::GameMode::Challenge) {
    co_await FinishChallenge();
  } else {
    co_await FinishNormal();
  }
}

Task<> GameController::FinishChallenge() {
  const LevelLinks& links = LevelLinks::Instance();
  // Without the link the result keeps rewardId 0, which leads to the finish screen and not to the
  // reward popup.
  const ChallengeResult result = links.completeChallenge ? links.completeChallenge() : ChallengeResult{};
  LogInfo("challenge finish: {}", result.duration);
  if (result.rewardId != 0) {
    if (links.showChallengeReward) co_await links.showChallengeReward();
  } else if (links.showChallengeFinish) {
    co_await links.showChallengeFinish(true, true);
  }
  Events().OnChallengeSuccess.Raise();
  endAction();
}

Task<> GameController::FinishNormal() {
  const LevelLinks& links = LevelLinks::Instance();
  const SpecialLevelState special = CurrentSpecial();
  // Taken once, before the awaits below, so the event, the player's record and the finish screen
  // all get the same number.
  const int specialCount = CountsSpecialItems(special.mod) ? special.curSpecialCount : 0;
  TrackPass(level_, startTime_, specialCount);
  PlayerData& player = PlayerData::Instance();
  player.PassRound(level_, specialCount);
  AnalyticsSdk::Instance().SetUserProperties({{"lvl", player.level}});
  LevelThread::Instance().ClearCache();
  // Follows ClearCache, so that the clearing cannot touch what is prepared for the next level.
  LevelThread::Instance().Prepare(level_ + 1);
  while (links.isRedBagShowing && links.isRedBagShowing()) co_await Delay(kRedBagPoll);
  if (links.showFinish) co_await links.showFinish(level_, config_, true, CurrentSpecial().mod, specialCount);
  // The board is emptied only after showFinish's task has ended, when that screen is already up.
  tilesManager->CleanAll();
  endAction();
  // With no level-complete screen yet, the player goes straight on to the next level.
  if (!links.showFinish) {
    InGame::isFirstEnter() = true;
    co_await InGame::Show();
  }
}

}  // namespace game
