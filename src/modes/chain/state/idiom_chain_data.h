#pragma once

#include <memory>
#include <string>

#include "framework/common.h"
#include "modes/chain/state/idiom_chain_level.h"

namespace game {

// The idiom chain's mode record: the day's plays as the server last told them, the run's progress and its
// story chip. It lives in memory only, from the panel's first count until the player leaves the mode.
class IdiomChainData : public Object {
 public:
  // The day's plays won by video, kept as a daily preference.
  static constexpr char kLeftAdTimesKey[] = "longLeftAdTimes";

  // Made on first use; Dispose forgets it.
  static IdiomChainData& Instance();
  // Ends the level's judging, then forgets the record.
  static void Dispose();

  int timesLeft = 0;
  // Levels completed in the run; the level in play is curLevel + 1.
  int curLevel = 0;
  // The run's story chip (story id * 10 + position), -1 for none.
  int chipId = -1;
  // Null until the first run starts; reused after that.
  std::unique_ptr<IdiomChainLevelData> levelData;

  // Reads the day's plays from the server; a failure leaves 0 and answers what to tell the player (empty
  // after a count).
  Task<std::string> ReqSync();
  // Asks the server for a play; on success takes the plays left and the run's chip, else changes nothing.
  Task<bool> ReqStart();

  void InitLevelData();
  void StartLevel(const IdiomChainLevelConf& conf);
  void FinishCurLevel();
  // The player's tips, shared with the puzzle.
  int leftTip() const;
  // Spends one tip and reports it; raises OnIdiomChainTipCountChange either way.
  void UseTip();
};

}  // namespace game
