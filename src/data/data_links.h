#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/judge_init_data.h"
#include "framework/common.h"
#include "framework/json/json_codecs.h"

namespace game {

// The judge quiz's state as an earlier client kept it. Absent members leave the quiz's values alone.
struct LegacyJudgeState {
  std::optional<int> chance;
  std::optional<int64_t> last;
  std::optional<int> localPassedCount;
  std::optional<std::vector<int>> error;
};

// The story chips as an earlier client kept it.
struct LegacyChipState {
  std::optional<int> remainingChip;
  std::optional<int> nextChip;
  std::optional<std::map<int, int>> got;  // How many of each chip.
  std::optional<std::set<int>> rewardIdiom;
};

// What the player's data asks of the parts of the game that are built above it. The app fills these in when
// it starts; one left empty is skipped, so a test sets only those it watches.
struct DataLinks {
  static DataLinks& Instance();

  // The judge quiz and the daily challenge.
  std::function<void()> loadJudgeState;
  std::function<void(const std::optional<JudgeInitData>&)> parseJudgeData;
  std::function<void(const LegacyJudgeState&)> importJudgeState;
  std::function<void(bool isOpen)> challengeConfigOpen;
  std::function<void(int start, int end)> challengeConfigOpenHour;

  // The story chips.
  std::function<void(const LegacyChipState&)> importChipState;

  // The progress operations on the player's data.
  std::function<void(int newLevel)> checkDressNew;
  std::function<void(bool notify)> parseDressData;
  std::function<void(bool needRetry)> syncFestivalData;
  std::function<void()> updateEnergy;

  // The phone and the server.
  std::function<std::string()> reqLocalData;
  std::function<std::string()> getLegacyWebSave;
  // The handshake after a resume: the server's time, or none when it failed.
  std::function<Task<std::optional<int64_t>>()> pingServerTime;
  std::function<void()> adResume;
};

}  // namespace game
